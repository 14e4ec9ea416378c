// The ids of the editor's pictures.
#pragma once

// The file types "*" and "AllFileSystemObjects" name this icon by its number.
#define IDI_QUILLON 2000
#define IDI_CUSTOM_DRAW 2001
#define IDI_ITEM_TEXT 2002
#define IDI_ITEM_BACK 2003
#define IDI_ITEM_FRAME 2004

#define IDB_ACTIONS 3000
#define IDB_ITEM_STATES 3001
#define IDB_BUGS 3002
#define IDB_ABOUT 3003

#ifndef RC_INVOKED

// The pictures of IDB_ACTIONS, in their order.
enum TActionImage {
    imgAdd,
    imgDelete,
    imgFind,
    imgStaticPage,
    imgSubmenuPage,
    imgCleanupPage,
    imgUp,
    imgDown,
    imgRename,
    imgSort,
    imgAddSeparator,
    imgAddSubmenu,
    imgSelectIcon,
    imgRemoveIcon,
    imgRecentIcons,
    imgNew,
    imgOpen,
    imgSave,
    imgRevert,
    imgCustomize,
    imgMenu,
    imgBugs,
    imgAbout,
    imgQuickHint,
    imgApply,
    imgRefresh,
    imgDeleteAll,
    imgViewTypes,
    imgViewExtensions,
    imgViewAll,
    imgApplication,
    imgMenuHint,
    imgOk,
    imgCancel,
    imgClose,
    imgMail,
    imgWeb,
};

// The pictures of IDB_ITEM_STATES.
enum TItemStateImage { imgInactive, imgActive, imgDropTarget };

// The pictures of IDB_BUGS.
enum TBugImage {
    imgBug,
    imgBugFixed,
    imgFixAll,
    imgBugHint,
    imgSelectAll,
    imgSelectNone,
    imgInvertSelection
};

#endif
