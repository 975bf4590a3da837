#include "LightTable/qvZRXThumbnailController.h"

#include "Image/qvBitmapBase.h"

CqvZRXThumbnailController::CqvZRXThumbnailController() { setUp(); }
CqvZRXThumbnailController::~CqvZRXThumbnailController() = default;
void CqvZRXThumbnailController::setUp() {}
void CqvZRXThumbnailController::putActDirectoryFilesToModel() {}
void CqvZRXThumbnailController::updateFilesOfActDirectoryToModel() {}
bool CqvZRXThumbnailController::setActDirectory(const QDir&) { return false; }
void CqvZRXThumbnailController::toggleZRX() {}
void CqvZRXThumbnailController::openObject(CqvZRXThumbnailObj*) {}
void CqvZRXThumbnailController::openDirectoryObject(CqvZRXThumbnailObj*) {}
bool CqvZRXThumbnailController::addUserDirectory(const QDir&) { return false; }
void CqvZRXThumbnailController::refreshDirectoryModels() {}
void CqvZRXThumbnailController::openFile(const QString&) {}
void CqvZRXThumbnailController::openFileFromJobManager(const QString&) {}
void CqvZRXThumbnailController::finishToggleAnimation() {}
void CqvZRXThumbnailController::enableToggleAction() {}
void CqvZRXThumbnailController::triggerToggleFromPreview() {}
void CqvZRXThumbnailController::setRotationAndFlip(const QString&, bool, bool, bool) {}
void CqvZRXThumbnailController::fileRenamed(CqvZRXThumbnailObj*, const QString&, const QString&) {}
void CqvZRXThumbnailController::setThumbnailMode(int) {}
void CqvZRXThumbnailController::loadSettings() {}
void CqvZRXThumbnailController::saveSettings() {}
void CqvZRXThumbnailController::shutdownLoaders() {}
QStringList CqvZRXThumbnailController::selectedRawFilePaths() const { return {}; }
CqvBitmapBase* CqvZRXThumbnailController::thumbnailBitmap(const QString&, bool) { return nullptr; }
void CqvZRXThumbnailController::slotOneDirectoryBack() {}
void CqvZRXThumbnailController::slotToLastDirectory() {}
void CqvZRXThumbnailController::slotDirectoriesBack(int) {}
void CqvZRXThumbnailController::slotVotingChanged(int) {}
void CqvZRXThumbnailController::slotColorChanged(int) {}
void CqvZRXThumbnailController::slotThumbnailSelectionChanged() {}
void CqvZRXThumbnailController::slotSystemDirectorySelectionChanged() {}
void CqvZRXThumbnailController::slotUserDirectorySelectionChanged() {}
void CqvZRXThumbnailController::slotOpenFileBrowserForAddingDirectory() {}
void CqvZRXThumbnailController::slotRemoveSelectedUserDirectories() {}
void CqvZRXThumbnailController::slotBeginOpenSelectedThumbnails() {}
void CqvZRXThumbnailController::slotRecreateSelectedThumbnails() {}
void CqvZRXThumbnailController::slotWatchNewDeletedFilesChanged(bool) {}
void CqvZRXThumbnailController::slotWatchThirdPartyFilesChanged(bool) {}
void CqvZRXThumbnailController::slotDirectoryTimerFinished() {}
void CqvZRXThumbnailController::slotDirectoryContentsChanged(QString) {}
void registerLightTable() { CqvLightTableLink::registerLink(&CqvZRXThumbnailController::instance()); }
