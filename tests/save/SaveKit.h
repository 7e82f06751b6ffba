#pragma once
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "battle/GameManager.h"
#include "engine/Scene.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/PlayerNotices.h"
#include "state/SaveManager.h"
#include "support/TempDir.h"

// A data folder and the scene part that saves: GameManager and SaveManager.
class SaveKit : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        files = krugl::Files::Open(dir.Path(), &error);
        ASSERT_TRUE(files) << error;
        services.log = &log;
        services.files = &*files;
        services.notices = &notices;
    }

    // A fresh scene, as each stage start builds, through its creation
    // phase, where the record is loaded.
    void LoadScene() {
        scene.reset();
        scene = std::make_unique<krugl::Scene>("Game", services, time);
        gameManager = &scene->Add<krugl::GameManager>();
        saveManager = &scene->Add<krugl::SaveManager>();
        saveManager->UseRecord(&gameManager->data);
        scene->RunCreation();
    }

    void SaveRecord(const krugl::Data& data) {
        gameManager->data = data;
        saveManager->Save();
    }

    std::string Content(const std::string& name) const { return files->Read(name).value_or("<none>"); }

    TempDir dir;
    std::optional<krugl::Files> files;
    krugl::Log log;
    krugl::PlayerNotices notices;
    krugl::Services services;
    krugl::Time time;
    std::unique_ptr<krugl::Scene> scene;
    krugl::GameManager* gameManager = nullptr;
    krugl::SaveManager* saveManager = nullptr;
};
