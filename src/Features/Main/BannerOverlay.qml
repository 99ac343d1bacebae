// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quenvo.DesignSystem
import Quenvo.Features.Main

// The coordinator's error banner over the top of the page: it slides in
// from the top edge with a fade, takes no room from the page, and slides
// out when dismissed or cleared.
Item {
    id: root

    required property MainWindowViewModel viewModel
    // The text on show; kept while the banner slides out.
    property string shownText: viewModel.bannerText

    height: banner.height + 12

    Connections {
        target: root.viewModel
        function onBannerChanged() {
            if (root.viewModel.hasBanner)
                root.shownText = root.viewModel.bannerText;
        }
    }

    ErrorBanner {
        id: banner
        objectName: "banner"
        x: 16
        width: root.width - 32
        y: root.viewModel.hasBanner ? 12 : -height - 4
        opacity: root.viewModel.hasBanner ? 1 : 0
        visible: root.viewModel.hasBanner || opacity > 0
        message: root.shownText
        onDismiss: root.viewModel.dismissBanner()

        // A springy slide: quick, with a slight overshoot.
        Behavior on y {
            enabled: !Theme.reduceMotion
            NumberAnimation { duration: 400; easing.type: Easing.OutBack; easing.overshoot: 0.8 }
        }
        Behavior on opacity {
            enabled: !Theme.reduceMotion
            NumberAnimation { duration: 250 }
        }
    }
}
