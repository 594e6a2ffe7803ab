// The mail component against a fake xdg-email put first on PATH, which
// keeps its arguments and exits with the status the test chooses.
#include "Lib/core/KvMail.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/interacao/Interacao.h"

namespace fs = std::filesystem;

namespace {

class KvMail : public ::testing::Test {
protected:
  KvMail() : Pasta(fs::temp_directory_path() / ("xdg-email-" + std::to_string(getpid()))) {
    fs::create_directories(Pasta);
    Anterior = std::getenv("PATH") ? std::getenv("PATH") : "";
    // PATH holds this folder alone during a test, so a program installed on the machine cannot be
    // started by mistake.
    setenv("PATH", Pasta.c_str(), 1);
    // The space and the semicolon in the names would break an attachment apart if arguments were
    // joined into one command line or list.
    std::ofstream(Pasta / "anexo 1.pdf") << "um";
    std::ofstream(Pasta / "anexo;2.xml") << "dois";
  }
  ~KvMail() override {
    // PATH belongs to the whole process, so it is put back for the tests that follow.
    setenv("PATH", Anterior.c_str(), 1);
    fs::remove_all(Pasta);
  }
  // The fake program, exiting with Status.
  void CriaPrograma(int Status) {
    const fs::path Programa = Pasta / "xdg-email";
    // Each argument is written with a zero byte after it, because a body may contain line breaks
    // of its own.
    std::ofstream(Programa) << "#!/bin/sh\nprintf '%s\\0' \"$@\" > \"" << (Pasta / "argumentos").string()
                            << "\"\nexit " << Status << "\n";
    // Without the execute permission the file could not be started.
    fs::permissions(Programa, fs::perms::owner_all);
  }
  std::vector<std::string> Argumentos() const {
    std::ifstream Arquivo(Pasta / "argumentos", std::ios::binary);
    std::vector<std::string> A;
    // The zero byte after the last argument ends it without adding an empty one. If the program
    // never ran, the list is empty.
    for (std::string Item; std::getline(Arquivo, Item, '\0');) A.push_back(Item);
    return A;
  }

  fs::path Pasta;
  std::string Anterior;
  TRoteiroInteracao Roteiro;
  TKvMail Mail{nullptr};
};

TEST_F(KvMail, CadaItemEUmArgumento) {
  CriaPrograma(0);
  Mail.Para = {"ana@exemplo.com.br", "bia@exemplo.com.br"};
  Mail.CC = {"cc@exemplo.com.br"};
  Mail.CCo = {"oculto@exemplo.com.br", "outro@exemplo.com.br"};
  Mail.Assunto = "Pedido \"5\"; urgente";
  Mail.Corpo = {"Linha 1", "Linha 2"};
  Mail.Anexos = {(Pasta / "anexo 1.pdf").string(), (Pasta / "anexo;2.xml").string()};
  EXPECT_TRUE(Mail.Envia());
  // Options come before the recipients, which are plain arguments at the end. Copies and
  // attachments repeat their option for each item, and the body's lines are joined with a line
  // break between them.
  EXPECT_EQ(Argumentos(), (std::vector<std::string>{
                              "--utf8", "--subject", "Pedido \"5\"; urgente", "--body", "Linha 1\nLinha 2", "--cc",
                              "cc@exemplo.com.br", "--bcc", "oculto@exemplo.com.br", "--bcc", "outro@exemplo.com.br",
                              "--attach", (Pasta / "anexo 1.pdf").string(), "--attach",
                              (Pasta / "anexo;2.xml").string(), "ana@exemplo.com.br", "bia@exemplo.com.br"}));
  EXPECT_TRUE(Roteiro.Textos().empty());
}

TEST_F(KvMail, CadaStatusDaSeuTextoOuSeuEvento) {
  // Status 2 and 5 have a text of their own, 3 is reported as -1, and 7 appears with its own
  // number. A handler for an attachment error replaces the message box, but the result is still
  // false.
  const struct {
    int Status;
    bool ComEvento;
    const char* Texto;  // null: the event, no box
  } Casos[] = {
      {2, false, "Anexo especificado não existe"},
      {5, false, "Anexo especificado não pôde ser aberto"},
      {3, false, "Erro no envio do e-mail(-1)."},
      {7, false, "Erro no envio do e-mail(7)."},
      {2, true, nullptr},
      {5, true, nullptr},
  };
  Mail.Para = {"ana@exemplo.com.br"};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Status) + (C.ComEvento ? " com evento" : ""));
    CriaPrograma(C.Status);
    int Eventos = 0;
    // Mail serves all the cases, so the handlers of an earlier one are cleared.
    Mail.OnAnexoNaoEncontrado = Mail.OnFalhaDeAberturaDoAnexo = nullptr;
    // Both events share one counter, so a count of 1 also shows that they do not fire together.
    if (C.ComEvento) Mail.OnAnexoNaoEncontrado = Mail.OnFalhaDeAberturaDoAnexo = [&](TComponent*) { ++Eventos; };
    // Roteiro keeps the texts of the earlier cases, so the check is on what this one adds.
    const size_t Antes = Roteiro.Textos().size();
    EXPECT_FALSE(Mail.Envia());
    if (C.Texto) {
      ASSERT_EQ(Roteiro.Textos().size(), Antes + 1);
      EXPECT_EQ(Roteiro.Textos().back(), C.Texto);
    } else {
      EXPECT_EQ(Roteiro.Textos().size(), Antes);
      EXPECT_EQ(Eventos, 1);
    }
  }
}

TEST_F(KvMail, AnexoAusenteOuSemProgramaNemChamaOProgramaFaltante) {
  CriaPrograma(0);
  Mail.Anexos = {(Pasta / "nao existe.pdf").string()};
  EXPECT_FALSE(Mail.Envia());
  EXPECT_EQ(Mail.Resultado(), 11);
  // The attachment is checked before the program is started: the fake would have left this file.
  EXPECT_FALSE(fs::exists(Pasta / "argumentos"));
  Mail.Anexos.clear();
  // With the attachments cleared, the absent program is the one cause left for the failure, and it
  // is reported as -1.
  fs::remove(Pasta / "xdg-email");
  EXPECT_FALSE(Mail.Envia());
  EXPECT_EQ(Roteiro.Textos().back(), "Erro no envio do e-mail(-1).");
}

TEST_F(KvMail, UmaInstanciaCompartilhadaEPropriedadesPublicadas) {
  // Two calls must give the same object, not equal ones.
  EXPECT_EQ(&ObtemMail(), &ObtemMail());
  // The properties are looked up by their text names, so renaming one breaks whatever refers to it
  // by name.
  for (const char* Nome : {"RemetenteNome", "RemetenteEndereco", "Para", "CC", "CCo", "Corpo", "Anexos", "Assunto",
                           "MsgErro", "EnvioSilencioso"})
    EXPECT_NE(TKvMail::ClasseEstatica().Procura(Nome), nullptr) << Nome;
  // A list by name: one entry per line.
  TKvMail::ClasseEstatica().Procura("Para")->Grava(Mail, std::string("a@exemplo.com.br\nb@exemplo.com.br"));
  EXPECT_EQ(Mail.Para, (std::vector<std::string>{"a@exemplo.com.br", "b@exemplo.com.br"}));
  // The default text has no number; the code in parentheses is added when an error is shown.
  EXPECT_EQ(Mail.MsgErro, "Erro no envio do e-mail");
  EXPECT_FALSE(Mail.EnvioSilencioso);
}

}  // namespace
