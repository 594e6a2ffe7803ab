// The client's e-mail: the SMTP dialog against the tests' fake SMTP server
// with the common account of the server in this process, and the road
// through the user's mail program with a fake xdg-email on PATH.
#include "forms/cadastros/LibEmailDireto.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "Lib/core/ArquivoIniCliente.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/LibCriptografia.h"
#include "platform/crypto/Segredos.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/comum/SmtpFalso.h"
#include "tests/forms/SessaoTelas.h"

namespace fs = std::filesystem;

namespace {

using Driver = TDriverSemJanela;

// One decoded part. Cabecalhos is everything between the last blank line above the part's encoding
// header and the blank line before its body.
struct TParte {
  std::string Cabecalhos, Conteudo;
};

// Every base64 part of a message, decoded, with the headers above it.
std::vector<TParte> Partes(const std::string& Dados) {
  // Works on multipart messages, where a blank line stands somewhere above each part. The encoding
  // header has to be written exactly as in Marca, or the part is passed over.
  std::vector<TParte> Saida;
  const std::string Marca = "Content-Transfer-Encoding: base64\r\n";
  for (size_t P = Dados.find(Marca); P != std::string::npos; P = Dados.find(Marca, P + 1)) {
    // The nearest blank line above may be the one that ended the previous part's headers. The text
    // taken then also holds that part's encoded body and the boundary line, so look for a header
    // inside it and do not compare it whole.
    const size_t InicioCabecalhos = Dados.rfind("\r\n\r\n", P);
    const size_t Corpo = Dados.find("\r\n\r\n", P) + 4;
    // The body ends at the line break before the next boundary. Base64 has no hyphen, so this mark
    // can't occur within the body; with no boundary after it, the body runs to the end of the
    // message.
    size_t Fim = Dados.find("\r\n--", Corpo);
    if (Fim == std::string::npos) Fim = Dados.size();
    // A body that does not decode becomes "?" and is kept, so the number of parts stays right and
    // the comparison of the content fails visibly.
    Saida.push_back({Dados.substr(InicioCabecalhos + 4, Corpo - InicioCabecalhos - 4),
                     DecodificaBase64(Dados.substr(Corpo, Fim - Corpo)).value_or("?")});
  }
  return Saida;
}

bool Tem(const std::string& Texto, const std::string& Parte) { return Texto.find(Parte) != std::string::npos; }

// Common ground for the dialog's tests: a fake SMTP server, a database whose common account points
// to it, the direct sending switched on in the client's ini, and a folder for attachments. The
// constructor needs the server's port, so Smtp is declared first; it is also destroyed last, after
// the session.
class LibEmailDireto : public ::testing::Test {
protected:
  // The process id in the folder's name keeps test processes that run at the same time out of each
  // other's files.
  LibEmailDireto() : Pasta(fs::temp_directory_path() / ("LibEmailDireto-" + std::to_string(getpid()))) {
    fs::create_directories(Pasta);
    Sessao.Executa({"update or insert into CONFIGURACAOCOMUM (PK, ENVIOEMAILCONTA, ENVIOEMAILHOST, ENVIOEMAILUSUARIO,"
                    " ENVIOEMAILSENHA, ENVIOEMAILPORTA, ENVIOEMAILUSASSL, ENVIOEMAILUSATLS) values (1,"
                    " 'conta@empresa.com.br', '127.0.0.1', 'conta', '" + CriptografaTexto("senha", ConjuntoChavesSenhas) + "', " +
                    std::to_string(Smtp.Porta()) + ", 'N', 'N') matching (PK)"});
    GravaIniCliente("eMail", "EnviaEMailDireto", "S");
  }
  // The ini settings outlive the fixture, so the direct sending is switched off and the no-reply
  // list emptied for the tests that run later.
  ~LibEmailDireto() override {
    GravaIniCliente("eMail", "EnviaEMailDireto", "N");
    GravaIniCliente("eMail", "ContasSemResposta", "");
    fs::remove_all(Pasta);
  }
  // Binary mode writes the bytes as given, zero bytes included. The stream is a temporary that
  // closes at the end of its statement, so the file is complete when the path is returned.
  std::string Arquivo(const std::string& Nome, const std::string& Conteudo) {
    const fs::path P = Pasta / Nome;
    std::ofstream(P, std::ios::binary) << Conteudo;
    return P.string();
  }
  // EnviaEmail with the dialog as the caller fills it, then Acao on it, then "Enviar".
  void Envia(const std::string& Para, const std::string& CC, const std::string& CCO, const std::string& Assunto,
             const std::string& Corpo, const std::string& Anexos,
             std::function<void(TLibEmailDireto&)> Acao = {}) {
    // The action has to be set before EnviaEmail is called, since the dialog opens and is answered
    // inside that call. The cast to a reference throws if another form opens instead.
    Janelas.QuandoAbrir([Acao](TCustomForm& Form) {
      auto& Dialogo = dynamic_cast<TLibEmailDireto&>(Form);
      if (Acao) Acao(Dialogo);
      Dialogo.BtnEnviar->Click();
    });
    EnviaEmail(Para, CC, CCO, Assunto, Corpo, Anexos, false);
  }

  // The lists of Smtp and Roteiro grow through a whole test, so tests with several cases note the
  // size first and look only at what came after it.
  TSmtpFalso Smtp;
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  fs::path Pasta;
};

// One message followed from the dialog to the server: envelope, headers, both forms of the body
// and the attachments, with and without the no-reply notice.
TEST_F(LibEmailDireto, MensagemRecebida) {
  const std::string Nota = Arquivo("nota.xml", "<NFe>ação</NFe>");
  // The length is given because the zero byte would end the text after "%PDF": 4 characters plus 3
  // bytes make 7.
  const std::string Danfe = Arquivo("danfe.pdf", std::string("%PDF\0\x01\xff", 7));
  // The notice depends on whether the sending account is in ContasSemResposta, a list separated by
  // semicolons and compared without regard to case.
  const struct {
    const char* Caso;
    const char* SemResposta;
    bool Aviso;
  } Casos[] = {
      {"conta fora da lista", "outra@empresa.com.br", false},
      {"conta na lista, outra caixa", "outra@empresa.com.br; CONTA@Empresa.com.br", true},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    GravaIniCliente("eMail", "ContasSemResposta", C.SemResposta);
    const size_t Antes = Smtp.Recebidas().size();
    // The attachments come separated by both semicolons and a line break. The file that doesn't
    // exist is left out, while nota.xml, given twice, is sent twice.
    Envia("ana@exemplo.com; bia@exemplo.com", "cc@exemplo.com", "oculto@exemplo.com", "Cotação nº 5 – ação",
          "Negrito\nItálico <b> digitado",
          Nota + ";" + Danfe + ";" + (Pasta / "falta.txt").string() + "\r\n" + Nota, [](TLibEmailDireto& D) {
            D.RECorpoEmail->SetSelStart(0);
            D.RECorpoEmail->SetSelLength(7);
            D.SBNegrito->Click();
            // Positions count characters and not bytes: "Negrito" takes 0 to 6, the line break 7,
            // and "Itálico" is 7 characters from 8 although its "á" takes two bytes in UTF-8.
            D.RECorpoEmail->SetSelStart(8);
            D.RECorpoEmail->SetSelLength(7);
            D.SBItalico->Click();
          });
    const auto Recebidas = Smtp.Recebidas();
    ASSERT_EQ(Recebidas.size(), Antes + 1);
    const TMensagemSmtp& M = Recebidas.back();
    EXPECT_EQ(M.De, "conta@empresa.com.br");
    // The envelope has the recipients of all three fields. The hidden one must be there to get the
    // message, but must not show anywhere in the text that all of them receive.
    EXPECT_EQ(M.Para, (std::vector<std::string>{"ana@exemplo.com", "bia@exemplo.com", "cc@exemplo.com",
                                                 "oculto@exemplo.com"}));
    EXPECT_FALSE(Tem(M.Dados, "oculto@exemplo.com"));
    EXPECT_FALSE(Tem(M.Dados, "\r\nBcc:"));
    EXPECT_TRUE(Tem(M.Dados, "\r\nFrom: \"Empresa Principal\" <conta@empresa.com.br>\r\n")) << M.Dados.substr(0, 400);
    EXPECT_TRUE(Tem(M.Dados, "\r\nSubject: =?UTF-8?B?" + CodificaBase64("Cotação nº 5 – ação") + "?=\r\n"));
    const auto P = Partes(M.Dados);
    ASSERT_EQ(P.size(), 5u);
    // The plain text is exactly what was typed in both cases, so the no-reply notice is expected
    // in the HTML part alone.
    EXPECT_EQ(P[0].Conteudo, "Negrito\nItálico <b> digitado");
    EXPECT_TRUE(Tem(P[1].Cabecalhos, "text/html"));
    EXPECT_TRUE(Tem(P[1].Conteudo, "Negrito</b>")) << P[1].Conteudo;
    EXPECT_TRUE(Tem(P[1].Conteudo, "<i>Itálico</i>")) << P[1].Conteudo;
    // A tag typed by the user has to arrive as text, escaped, and not turn into formatting.
    EXPECT_TRUE(Tem(P[1].Conteudo, "&lt;b&gt;")) << P[1].Conteudo;
    EXPECT_EQ(Tem(P[1].Conteudo, "*** IMPORTANTE: e-mail gerado por sistema, favor não responder ***"), C.Aviso);
    const std::vector<std::pair<std::string, std::string>> Anexos = {
        {"nota.xml", "<NFe>ação</NFe>"}, {"danfe.pdf", std::string("%PDF\0\x01\xff", 7)}, {"nota.xml", "<NFe>ação</NFe>"}};
    for (size_t I = 0; I < Anexos.size(); ++I) {
      SCOPED_TRACE(I);
      EXPECT_TRUE(Tem(P[I + 2].Cabecalhos, "Content-Disposition: inline; filename=\"" + Anexos[I].first + "\""))
          << P[I + 2].Cabecalhos;
      EXPECT_EQ(P[I + 2].Conteudo, Anexos[I].second);
    }
  }
}

// The logged-in user's own account when account, host, user name and
// password are filled and the port is not 0, else the common account.
TEST_F(LibEmailDireto, ContaDoUsuario) {
  const std::string Porta = std::to_string(Smtp.Porta());
  // Each case after the first spoils one value of a complete account. A password of blanks counts
  // as not filled. Porta goes into the SQL without quotes, so "null" there is a real null and not
  // a text.
  const struct {
    const char* Caso;
    std::string Conta, Host, Usuario, Senha, Porta;
    bool DoUsuario;
  } Casos[] = {
      {"completa", "eu@empresa.com.br", "127.0.0.1", "eu", "segredo", Porta, true},
      {"sem conta", "", "127.0.0.1", "eu", "segredo", Porta, false},
      {"sem host", "eu@empresa.com.br", "", "eu", "segredo", Porta, false},
      {"sem usuário", "eu@empresa.com.br", "127.0.0.1", "", "segredo", Porta, false},
      {"senha em branco", "eu@empresa.com.br", "127.0.0.1", "eu", "   ", Porta, false},
      {"porta 0", "eu@empresa.com.br", "127.0.0.1", "eu", "segredo", "0", false},
      {"porta nula", "eu@empresa.com.br", "127.0.0.1", "eu", "segredo", "null", false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // All the values are rewritten for each case, so nothing spoiled by the previous one is left.
    Sessao.Executa({"update USUARIOS set ENVIOEMAILCONTA = '" + C.Conta + "', ENVIOEMAILHOST = '" + C.Host +
                    "', ENVIOEMAILUSUARIO = '" + C.Usuario + "', ENVIOEMAILSENHA = '" + C.Senha +
                    "', ENVIOEMAILPORTA = " + C.Porta + ", ENVIOEMAILUSASSL = 'N', ENVIOEMAILUSATLS = 'N'"
                    " where NOME = 'ADMINISTRADOR'"});
    const size_t Antes = Smtp.Recebidas().size();
    Envia("ana@exemplo.com", "", "", "Assunto", "Corpo", "");
    const auto Recebidas = Smtp.Recebidas();
    ASSERT_EQ(Recebidas.size(), Antes + 1);
    // Both accounts lead to the same server and the message arrives either way; the sender's
    // address is what tells which account was used.
    EXPECT_EQ(Recebidas.back().De, C.DoUsuario ? "eu@empresa.com.br" : "conta@empresa.com.br");
  }
}

// The user's password in its earlier clear form or encrypted, blanks trimmed.
TEST_F(LibEmailDireto, SenhaDaContaDoUsuario) {
  // With the login required, the arrival of the message proves that the password reached the
  // server trimmed and decrypted.
  Smtp.ExigeLogin("eu", "segredo");
  // The clear form has blanks on both sides. The encrypted one has its blank inside the encrypted
  // text, so the trimming has to come after the decryption.
  const std::string Formas[] = {" segredo ", GravaSegredo("segredo ", TChaveSegredos::Abre(ArquivoChaveSegredos()))};
  for (const std::string& Guardada : Formas) {
    SCOPED_TRACE(Guardada);
    Sessao.Executa({"update USUARIOS set ENVIOEMAILCONTA = 'eu@empresa.com.br', ENVIOEMAILHOST = '127.0.0.1',"
                    " ENVIOEMAILUSUARIO = 'eu', ENVIOEMAILSENHA = '" + Guardada + "', ENVIOEMAILPORTA = " +
                    std::to_string(Smtp.Porta()) + " where NOME = 'ADMINISTRADOR'"});
    const size_t Antes = Smtp.Recebidas().size(), MensagensAntes = Roteiro.Textos().size();
    Envia("ana@exemplo.com", "", "", "Assunto", "Corpo", "");
    // If nothing arrived, the last message shown to the user is printed as the reason.
    ASSERT_EQ(Smtp.Recebidas().size(), Antes + 1) << (Roteiro.Textos().empty() ? "" : Roteiro.Textos().back());
    EXPECT_EQ(Smtp.Recebidas().back().Usuario, "eu");
    EXPECT_EQ(Roteiro.Textos().size(), MensagensAntes);
  }
}

// Without any recipient the user is told so and nothing is sent; a hidden copy alone is enough to
// send.
TEST_F(LibEmailDireto, DestinatariosConferidos) {
  const struct {
    const char* Caso;
    const char *Para, *CC, *CCO;
    std::vector<std::string> Mensagens;
    size_t Enviadas;
  } Casos[] = {
      {"nenhum", "", "", "", {"Nenhum destinatário de email informado."}, 0},
      {"só CCO", "", "", "oculto@exemplo.com", {}, 1},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    const size_t Antes = Smtp.Recebidas().size(), MensagensAntes = Roteiro.Textos().size();
    Envia(C.Para, C.CC, C.CCO, "Assunto", "Corpo", "");
    std::vector<std::string> Mensagens = Roteiro.Textos();
    // Roteiro keeps the messages of the earlier cases, so those are cut off before the comparison.
    Mensagens.erase(Mensagens.begin(), Mensagens.begin() + static_cast<long>(MensagensAntes));
    EXPECT_EQ(Mensagens, C.Mensagens);
    EXPECT_EQ(Smtp.Recebidas().size() - Antes, C.Enviadas);
  }
}

// The three address fields follow the same rule: the check runs when the focus leaves the field,
// and a refusal keeps it there.
TEST_F(LibEmailDireto, EnderecoInvalidoFicaComOFoco) {
  for (const char* Edit : {"ECEmail", "ECEmailCC", "ECEmailCCO"}) {
    SCOPED_TRACE(Edit);
    TLibEmailDireto Dialogo(nullptr);
    Dialogo.Show();
    auto* Campo = dynamic_cast<TEdit*>(Dialogo.FindComponent(Edit));
    ASSERT_NE(Campo, nullptr);
    Campo->SetFocus();
    // The first address is valid and the second has no @, so looking at the first one alone would
    // let this text through.
    Campo->SetText("ana@exemplo.com; sem arroba");
    const size_t Antes = Roteiro.Textos().size();
    Dialogo.ECAssunto->SetFocus();
    ASSERT_EQ(Roteiro.Textos().size(), Antes + 1);
    EXPECT_EQ(Roteiro.Textos().back(), "Email inválido.");
    EXPECT_TRUE(Campo->Focused());
  }
}

// The panel is closed, with width 0, while there are no attachments and opens to 230 with the
// first. A file added twice is listed once, a missing one not at all.
TEST_F(LibEmailDireto, PainelDeAnexos) {
  const std::string Nota = Arquivo("nota.xml", "x");
  TLibEmailDireto Dialogo(nullptr);
  EXPECT_EQ(Dialogo.PAnexos->Width(), 0);
  Dialogo.AdicionaAnexo(Nota, false);
  Dialogo.AdicionaAnexo(Nota, false);
  Dialogo.AdicionaAnexo((Pasta / "falta.txt").string(), false);
  EXPECT_EQ(Dialogo.ListaNomeAnexos->Items(), std::vector<std::string>{"nota.xml"});
  EXPECT_EQ(Dialogo.PAnexos->Width(), 230);
  // Delete acts on the selected item, so one has to be selected first. Removing the last item
  // closes the panel again.
  Dialogo.ListaNomeAnexos->SetItemIndex(0);
  uint16_t Tecla = Teclas::VK_DELETE;
  Dialogo.ListaNomeAnexos->OnKeyDown(Dialogo.ListaNomeAnexos, Tecla, {});
  EXPECT_TRUE(Dialogo.CaminhosAnexos().empty());
  EXPECT_EQ(Dialogo.PAnexos->Width(), 0);
}

// The status text each time the dialog lets the window repaint.
class TDriverComStatus : public TDriverSemJanela {
public:
  std::vector<std::string> Textos;
  // Calls made while another form, or none, is active add nothing. Repeated texts are kept, so the
  // list has one entry per repaint and not one per change of status.
  void ProcessaMensagens() override {
    if (auto* Dialogo = dynamic_cast<TLibEmailDireto*>(Screen().ActiveForm()))
      Textos.push_back(Dialogo->LbStatus->Caption());
  }
};

TEST_F(LibEmailDireto, TextosDoEnvioEmOrdem) {
  Smtp.ExigeLogin("conta", "senha");
  TDriverComStatus Status;
  // The click is set on this driver, and so the test calls EnviaEmail itself: Envia would set it
  // on the fixture's Janelas.
  Status.QuandoAbrir([](TCustomForm& Form) { dynamic_cast<TLibEmailDireto&>(Form).BtnEnviar->Click(); });
  EnviaEmail("ana@exemplo.com", "cc@exemplo.com", "oculto@exemplo.com", "Assunto", "Corpo", "", false);
  // The first text is expected twice because the window repaints twice before the status changes.
  // The three recipient lists have their own steps, in the order To, CC, BCC.
  EXPECT_EQ(Status.Textos,
            (std::vector<std::string>{"Iniciando envio.", "Iniciando envio.", "Configurando o e-mail.",
                                      "Logando no servidor de e-mail.", "Processando lista de destinatários.",
                                      "Processando lista CC.", "Processando lista BCC.", "Enviando dados.",
                                      "Fazendo Logout no servidor de e-mail.", "Terminando e limpando."}));
  ASSERT_EQ(Smtp.Recebidas().size(), 1u);
  EXPECT_EQ(Smtp.Recebidas().back().Usuario, "conta");
}

TEST_F(LibEmailDireto, AnexosEscolhidosNoDialogo) {
  const std::string Nota = Arquivo("nota.xml", "x"), Boleto = Arquivo("boleto.pdf", "y");
  TLibEmailDireto Dialogo(nullptr);
  const auto Insert = [&Dialogo] {
    uint16_t Tecla = Teclas::VK_INSERT;
    Dialogo.ListaNomeAnexos->OnKeyDown(Dialogo.ListaNomeAnexos, Tecla, {});
  };
  // The cases share one dialog and build on each other, so their order matters: each Lista is the
  // state the next case starts from. Choosing the same file again, cancelling and choosing a
  // missing file all leave the list as it was.
  const struct {
    const char* Caso;
    std::string Escolhido;  // empty: the dialog cancelled
    std::function<void()> Abre;
    std::vector<std::string> Lista;
  } Casos[] = {
      {"Anexar", Nota, [&] { Dialogo.BtnAnexar->Click(); }, {"nota.xml"}},
      {"o mesmo outra vez", Nota, [&] { Dialogo.BtnAnexar->Click(); }, {"nota.xml"}},
      {"Adicionar", Boleto, [&] { ASSERT_TRUE(Driver::EscolheMenu(Dialogo, "MIAdicionar")); }, {"nota.xml", "boleto.pdf"}},
      {"Insert cancelado", "", Insert, {"nota.xml", "boleto.pdf"}},
      {"Insert de um que falta", (Pasta / "falta.txt").string(), Insert, {"nota.xml", "boleto.pdf"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // The answer has to be ready before Abre, because the file dialog opens and closes within that
    // call.
    Janelas.RespondeArquivo(C.Escolhido);
    const size_t Antes = Janelas.Mostrados().size();
    C.Abre();
    ASSERT_EQ(Janelas.Mostrados().size(), Antes + 1);
    EXPECT_EQ(Janelas.Mostrados().back().Classe, "TOpenDialog");
    EXPECT_EQ(Janelas.Mostrados().back().Caption, "Anexar");
    EXPECT_EQ(Dialogo.ListaNomeAnexos->Items(), C.Lista);
  }
  // The list shows only file names; the full paths are kept beside it in the same order.
  EXPECT_EQ(Dialogo.CaminhosAnexos(), (std::vector<std::string>{Nota, Boleto}));
  EXPECT_EQ(Dialogo.PAnexos->Width(), 230);
}

// EnviaEMailDireto absent: the user's mail program gets the message.
TEST(EnviaEmail, ProgramaDeEmailSemConfiguracao) {
  const fs::path Pasta = fs::temp_directory_path() / ("EnviaEmail-" + std::to_string(getpid()));
  fs::create_directories(Pasta);
  // PATH belongs to the whole process, so it is kept here and put back as soon as the call is
  // over. With just this folder on it, an xdg-email installed on the machine is not found.
  const std::string Anterior = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", Pasta.c_str(), 1);
  // The script writes each argument followed by a zero byte, because the body argument has a line
  // break of its own. It calls nothing but printf, which the shell has built in, since PATH leads
  // to no other program.
  std::ofstream(Pasta / "xdg-email") << "#!/bin/sh\nprintf '%s\\0' \"$@\" > \"" << (Pasta / "argumentos").string()
                                     << "\"\n";
  fs::permissions(Pasta / "xdg-email", fs::perms::owner_all);
  std::ofstream(Pasta / "a.pdf") << "a";
  std::ofstream(Pasta / "b.xml") << "b";
  TRoteiroInteracao Roteiro;
  EnviaEmail("ana@exemplo.com;bia@exemplo.com", "cc@exemplo.com", "oculto@exemplo.com", "Pedido \"5\"; urgente",
             "Linha 1\r\nLinha 2", (Pasta / "a.pdf").string() + "\r\n" + (Pasta / "b.xml").string(), false);
  setenv("PATH", Anterior.c_str(), 1);
  std::ifstream Arquivo(Pasta / "argumentos", std::ios::binary);
  std::vector<std::string> Argumentos;
  for (std::string Item; std::getline(Arquivo, Item, '\0');) Argumentos.push_back(Item);
  // Each value is one argument of its own, so the quotes and the semicolon of the subject arrive
  // untouched. The body's CRLF becomes a plain line break, each attachment gets its own --attach,
  // and the recipients are split and come last.
  EXPECT_EQ(Argumentos, (std::vector<std::string>{"--utf8", "--subject", "Pedido \"5\"; urgente", "--body",
                                                  "Linha 1\nLinha 2", "--cc", "cc@exemplo.com", "--bcc",
                                                  "oculto@exemplo.com", "--attach", (Pasta / "a.pdf").string(),
                                                  "--attach", (Pasta / "b.xml").string(), "ana@exemplo.com",
                                                  "bia@exemplo.com"}));
  EXPECT_TRUE(Roteiro.Textos().empty());
  fs::remove_all(Pasta);
}

// Each exit status of the mail program gives its text; no program on PATH gives -1.
TEST(EnviaEmail, StatusDoProgramaDeEmail) {
  const fs::path Pasta = fs::temp_directory_path() / ("EnviaEmailStatus-" + std::to_string(getpid()));
  fs::create_directories(Pasta);
  const std::string Anterior = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", Pasta.c_str(), 1);
  std::ofstream(Pasta / "a.pdf") << "a";
  // Status 3 and a missing program both give the text with -1, while 4 shows its own number.
  const struct {
    int Status;  // -1: no program
    const char* Texto;  // null: none
  } Casos[] = {
      {0, nullptr},
      {1, "Envio de e-mail abortado pelo usuário"},
      {2, "Anexo especificado não existe"},
      {3, "Erro no envio do e-mail(-1)."},
      {4, "Erro no envio do e-mail(4)."},
      {5, "Anexo especificado não pôde ser aberto"},
      {-1, "Erro no envio do e-mail(-1)."},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Status);
    // The previous case's script goes first, so that case -1 really finds no program.
    fs::remove(Pasta / "xdg-email");
    if (C.Status >= 0) {
      std::ofstream(Pasta / "xdg-email") << "#!/bin/sh\nexit " << C.Status << "\n";
      fs::permissions(Pasta / "xdg-email", fs::perms::owner_all);
    }
    TRoteiroInteracao Roteiro;
    // The attachment exists, so the texts about attachments can come only from the program's exit
    // status.
    EnviaEmail("ana@exemplo.com", "", "", "Assunto", "Corpo", (Pasta / "a.pdf").string(), false);
    EXPECT_EQ(Roteiro.Textos(), C.Texto ? std::vector<std::string>{C.Texto} : std::vector<std::string>{});
  }
  setenv("PATH", Anterior.c_str(), 1);
  fs::remove_all(Pasta);
}

}  // namespace
