/*
 * Checks the "about" window: how sizes are written, the text and styles of its information panel,
 * the editing of the server's address, and the sending of the panel by e-mail. The panel test
 * needs a logged-in session because it shows server and database data, while the e-mail test
 * builds the form directly. Both replace routines that are shared by the whole program, the server
 * dialog and the e-mail sender, and must put them back before they end.
 */
#include "Lib/core/LibSobre.h"

#include <gtest/gtest.h>

#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibEmail.h"
#include "platform/interacao/Interacao.h"
#include "platform/base/Texto.h"
#include "platform/ui/SemJanela.h"
#include "tests/Lib/core/SessaoCliente.h"

namespace {

bool Contem(const std::string& Texto, const std::string& Parte) { return Texto.find(Parte) != std::string::npos; }

TEST(LibSobre, TamanhoEmKilobytes) {
  // Rounds to the nearest kilobyte and groups thousands with a dot: 12345678 / 1024 is about
  // 12056.3, giving 12.056, while 1023 / 1024 is just under 1 and gives 1, not 0.
  EXPECT_EQ(TamanhoEmKb(12345678), "12.056");
  EXPECT_EQ(TamanhoEmKb(1023), "1");
  EXPECT_EQ(TamanhoEmKb(0), "0");
}

TEST(LibSobre, PainelDeInformacoesEEditaIni) {
  TSessaoCliente Sessao;
  KvAmbiente().NomeSistema = "KovraEmpresarial";
  // Read from the database instead of written here, so the expected text follows the schema's
  // version.
  const std::string Versao = Sessao.Linhas("select max(PK) from VERSAOBANCO")[0][0];
  TDriverSemJanela Driver;
  std::vector<int> Estilos;
  // Filled by the callback while the form is open and compared after AbreLibSobre returns.
  std::string Antes, DepoisCancela, DepoisConfirma, Caption, Sistema;
  Driver.QuandoAbrir([&](TCustomForm& Form) {
    auto& S = dynamic_cast<TLibSobre&>(Form);
    Caption = S.Caption();
    Sistema = S.LblSistema->Caption();
    Antes = S.REInformacoes->Text();
    // The style of the first character of each text named.
    for (const char* Trecho : {"Informações do Servidor", "Versão Banco", "Outros Arquivos", "libfbclient"}) {
      // find answers in bytes but the attributes are indexed by character. Accented letters take
      // two bytes in UTF-8, so the text before the match is measured in characters; a byte offset
      // would land too far on.
      const std::string Inicio = Antes.substr(0, Antes.find(Trecho));
      Estilos.push_back(S.REInformacoes->Atributos().at(Utf8::Tamanho(Inicio)).Style);
    }
    // Replaces the server dialog with one that answers as if cancelled; the panel must then keep
    // its text.
    DefineDialogoServidor([](auto&, auto&, auto&, auto&) { return false; });
    TDriverSemJanela::Clica(*S.BtnEditaIni);
    DepoisCancela = S.REInformacoes->Text();
    // This time the dialog changes the values through its references and returns true, so the
    // panel must show the new address, host and port.
    DefineDialogoServidor([](std::string& Endereco, std::string& Host, int& Porta, std::string&) {
      Endereco = "10.1.2.3";
      Host = "SERVIDOR";
      Porta = 3050;
      return true;
    });
    TDriverSemJanela::Clica(*S.BtnEditaIni);
    DepoisConfirma = S.REInformacoes->Text();
    TDriverSemJanela::Pressiona(Teclas::VK_ESCAPE);
  });
  AbreLibSobre(nullptr);
  // The replacement is global and would otherwise stay in force for later tests.
  DefineDialogoServidor(nullptr);

  EXPECT_EQ(Caption, "Sobre o Sistema KovraEmpresarial");
  EXPECT_EQ(Sistema, "KovraEmpresarial");
  for (const char* Parte : {"Informações do Executável\nNome: teste_Lib_core\n", "Informações do Servidor\n",
                            "Informações Locais\nSistema: ", "Outros Arquivos\n", " Kb\n", " Gb\n", "libfbclient.so.2: "})
    EXPECT_TRUE(Contem(Antes, Parte)) << Parte;
  EXPECT_TRUE(Contem(Antes, "Versão Banco: " + Versao + "\n"));
  EXPECT_TRUE(Contem(Antes, "Data Atual: " + FormatDateTime("dd/mm/yyyy", Date()) + "\nVersão Banco"));
  // Follows the order of the texts in the loop above: the two section titles are bold and
  // underlined, the two ordinary entries have no style.
  EXPECT_EQ(Estilos, (std::vector<int>{fsBold | fsUnderline, 0, fsBold | fsUnderline, 0}));
  EXPECT_EQ(DepoisCancela, Antes);
  EXPECT_TRUE(Contem(DepoisConfirma, "IP: 10.1.2.3\nNome: SERVIDOR\nPorta: 3050\n"));
  EXPECT_EQ(Driver.Mostrados().size(), 1u);
}

// "Email" sends the panel's text to the support address through the
// installed routine; disabled without an address, and without a routine it
// says that e-mail is not available.
TEST(LibSobre, EmailParaOSuporte) {
  KvAmbiente().ArquivoIni = "ClienteTeste.ini";
  const struct {
    const char* Caso;
    const char* Suporte;
    bool Rotina;
    bool Habilitado;
    size_t Enviados;
    std::vector<std::string> Mensagens;
  } Casos[] = {
      {"sem endereço", "", true, false, 0, {}},
      {"com endereço", "suporte@kovra.com.br", true, true, 1, {}},
      {"sem rotina instalada", "suporte@kovra.com.br", false, true, 0,
       {"O envio de e-mail ainda não está disponível."}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // Written before the form is built, because the button's state is checked with no step in
    // between that could refresh it.
    GravaIniCliente("eMail", "EmailSuporte", C.Suporte);
    std::vector<std::vector<std::string>> Enviados;
    if (C.Rotina)
      InstalaRotinaEnviaEmail([&](const std::string& Para, const std::string& CC, const std::string& CCO,
                                  const std::string& Assunto, const std::string& Corpo, const std::string& Anexos,
                                  bool Silencioso) {
        // The flag is stored as "S" or "N" so that one list of strings holds the whole call and a
        // single comparison covers it.
        Enviados.push_back({Para, CC, CCO, Assunto, Corpo, Anexos, Silencioso ? "S" : "N"});
      });
    TRoteiroInteracao Roteiro;
    TLibSobre Sobre(nullptr);
    // A fixed text in place of the machine's real data, so the body of the message can be compared
    // exactly.
    Sobre.REInformacoes->SetText("Informações Locais\nSistema: Linux\n");
    EXPECT_EQ(Sobre.BtnEmail->Caption(), "Email");
    EXPECT_EQ(Sobre.BtnEmail->Enabled(), C.Habilitado);
    if (C.Habilitado) Sobre.BtnEmail->Click();
    // The installed routine refers to Enviados, which ends with this turn of the loop, so it has
    // to be removed first. It also makes the next case start with none.
    InstalaRotinaEnviaEmail({});
    // Stops the test on a wrong count, so that Enviados[0] below is not read from an empty list.
    ASSERT_EQ(Enviados.size(), C.Enviados);
    if (C.Enviados) {
      EXPECT_EQ(Enviados[0], (std::vector<std::string>{"suporte@kovra.com.br", "", "", "Dados Estação.",
                                                       "Informações Locais\nSistema: Linux\n", "", "N"}));
    }
    EXPECT_EQ(Roteiro.Textos(), C.Mensagens);
  }
  GravaIniCliente("eMail", "EmailSuporte", "");
}

}  // namespace
