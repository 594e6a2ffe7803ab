/*
 * Sends mail through the NF-e component to a fake SMTP server and checks what that server
 * received. The fixture points the mail component at the fake's port and records each status
 * change, so the tests can require state 9 followed by 0 whether the sending works, is refused for
 * want of a mail component or fails at the server. The last test destroys the two linked
 * components in either order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fiscal/core/DFeException.h"
#include "fiscal/nfe/VEZuNFe.h"
#include "platform/crypto/Base64.h"
#include "tests/comum/SmtpFalso.h"

namespace {

namespace fs = std::filesystem;

struct VEZuNFeEmail : ::testing::Test {
  TSmtpFalso Smtp;
  TVEZuMail Mail;
  TVEZuNFe NFe;
  std::vector<int> Estados;

  void SetUp() override {
    Mail.Port = Smtp.Porta();
    Mail.De = "nfe@empresa.com.br";
    // One attempt only: the fake refuses a single message in the failure test, and a second try
    // could get through and hide the exception.
    Mail.Tentativas = 1;
    NFe.OnStatusChange = [this] { Estados.push_back(NFe.EstadoOperacao()); };
  }
};

TEST_F(VEZuNFeEmail, SemComponenteDeEmailRecusaEVoltaAoRepouso) {
  try {
    NFe.EnviaEmail("cliente@exemplo.com", "Nota");
    ADD_FAILURE() << "sent";
  } catch (const EVEZuDFeException& E) {
    EXPECT_STREQ(E.what(), "Componente VEZuMail não associado");
  }
  EXPECT_EQ(Estados, (std::vector<int>{9, 0}));
}

TEST_F(VEZuNFeEmail, EnviaCorpoSemMarcasCopiasEAnexos) {
  const fs::path Xml = fs::temp_directory_path() / "VEZuNFeEmailTest-nfe.xml";
  std::ofstream(Xml) << "<nfeProc/>";
  std::istringstream Danfe("%PDF-1.4");
  NFe.AtribuiMAIL(&Mail);
  NFe.EnviaEmail("cliente@exemplo.com", "NF-e 123", {"<p>Prezado cliente,</p>", "<b>segue</b> a nota."},
                 {"contador@exemplo.com"}, {Xml.string()}, &Danfe, "DANFE.pdf",
                 {"vendas@empresa.com.br"}, {"arquivo@empresa.com.br"});
  fs::remove(Xml);

  EXPECT_EQ(Estados, (std::vector<int>{9, 0}));
  const auto Recebidas = Smtp.Recebidas();
  ASSERT_EQ(Recebidas.size(), 1u);
  const std::string& Dados = Recebidas[0].Dados;
  // The third recipient comes from the last argument. The reply address must show up as a header
  // and not among the recipients.
  EXPECT_EQ(Recebidas[0].Para, (std::vector<std::string>{"cliente@exemplo.com", "contador@exemplo.com",
                                                          "arquivo@empresa.com.br"}));
  EXPECT_NE(Dados.find("\r\nReply-To: vendas@empresa.com.br\r\n"), std::string::npos);
  // The message carries its texts in Base64, so the search is for the encoded form: first without
  // tags, then as HTML, each line ended by CRLF.
  EXPECT_NE(Dados.find(CodificaBase64("Prezado cliente,\r\nsegue a nota.\r\n")), std::string::npos);
  EXPECT_NE(Dados.find(CodificaBase64("<p>Prezado cliente,</p>\r\n<b>segue</b> a nota.\r\n")),
            std::string::npos);
  const size_t Pdf = Dados.find("filename=\"DANFE.pdf\"");
  const size_t Arquivo = Dados.find("filename=\"VEZuNFeEmailTest-nfe.xml\"");
  ASSERT_NE(Pdf, std::string::npos);
  ASSERT_NE(Arquivo, std::string::npos);
  EXPECT_LT(Pdf, Arquivo) << "the stream goes before the files";
}

TEST_F(VEZuNFeEmail, FalhaDoEnvioPassaEVoltaAoRepouso) {
  Smtp.RecusaProximas(1);
  NFe.AtribuiMAIL(&Mail);
  EXPECT_THROW(NFe.EnviaEmail("cliente@exemplo.com", "NF-e"), EVEZuMail);
  EXPECT_EQ(Estados, (std::vector<int>{9, 0}));
}

TEST(VEZuNFeLigacaoEmail, ComponenteDeEmailLiberadoDesliga) {
  TVEZuNFe NFe;
  {
    TVEZuMail Mail;
    NFe.AtribuiMAIL(&Mail);
    EXPECT_EQ(NFe.MAIL(), &Mail);
  }
  EXPECT_EQ(NFe.MAIL(), nullptr);
  // Declared outside the block so that it outlives the component that links it.
  auto Mail = std::make_unique<TVEZuMail>();
  {
    TVEZuNFe Outro;
    Outro.AtribuiMAIL(Mail.get());
  }
  Mail.reset();  // the component that linked it is gone: nothing to tell
}

}  // namespace
