/*
 * Sends mail through TVEZuMail to a fake SMTP server and checks the envelope, the headers, the
 * decoded parts, the retries, the TLS and login paths and the callbacks. Partes and Cabecalho take
 * the raw message apart, so the tests compare contents and not the whole text, whose boundaries
 * may vary. The usual path is to set the port and sender, add recipients, fill in the body and
 * call Envia, then read Recebidas on the server. Failures arrive as EVEZuMail, with a text that
 * the tests check too.
 */
#include "platform/net/VEZuMail.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/crypto/Base64.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/comum/SmtpFalso.h"

namespace {

namespace fs = std::filesystem;

struct TParte {
  std::string Cabecalhos, Conteudo;
};

// Every base64 part of a message, decoded, with the headers above it.
std::vector<TParte> Partes(const std::string& Dados) {
  std::vector<TParte> Saida;
  const std::string Marca = "Content-Transfer-Encoding: base64\r\n";
  for (size_t P = Dados.find(Marca); P != std::string::npos; P = Dados.find(Marca, P + 1)) {
    // The nearest blank line before the marker ends whatever precedes this part, so the part's
    // headers start 4 bytes after it.
    const size_t InicioCabecalhos = Dados.rfind("\r\n\r\n", P);
    const size_t Corpo = Dados.find("\r\n\r\n", P) + 4;
    // The content runs up to the next boundary line, or to the end of the data when none follows.
    size_t Fim = Dados.find("\r\n--", Corpo);
    if (Fim == std::string::npos) Fim = Dados.size();
    // Content that isn't valid base64 becomes "?", so a broken part fails the comparison and is
    // not silently skipped.
    Saida.push_back({Dados.substr(InicioCabecalhos + 4, Corpo - InicioCabecalhos - 4),
                     DecodificaBase64(Dados.substr(Corpo, Fim - Corpo)).value_or("?")});
  }
  return Saida;
}

// Returns the first header of that name, or empty when there is none. The search includes the line
// break before the name, so "To" is not found inside "Reply-To". Only the first line of a folded
// value is returned.
std::string Cabecalho(const std::string& Dados, const std::string& Nome) {
  const size_t P = Dados.find("\r\n" + Nome + ": ");
  if (P == std::string::npos) return {};
  // Skips the line break, the name and ": ". For "To" the value starts 2 + 4 = 6 bytes after P.
  const size_t Inicio = P + Nome.size() + 4;
  return Dados.substr(Inicio, Dados.find("\r\n", Inicio) - Inicio);
}

// Gives each test its own server and a mail already pointed at it. The sender's name has quotes in
// it on purpose, to exercise the escaping in the From header.
struct VEZuMailTest : ::testing::Test {
  TSmtpFalso Smtp;
  TVEZuMail Mail;
  void SetUp() override {
    Mail.Port = Smtp.Porta();
    Mail.De = "nfe@empresa.com.br";
    Mail.NomeDe = "Empresa \"Exemplo\"";
  }
};

TEST_F(VEZuMailTest, EnviaMensagemComCopiasAlternativaEAnexos) {
  const fs::path Anexo = fs::temp_directory_path() / "VEZuMailTest-nota.xml";
  // The temporary stream closes at the end of this statement, so the file is complete before it is
  // attached.
  std::ofstream(Anexo, std::ios::binary) << "<NFe>conteúdo</NFe>";
  std::istringstream Pdf("%PDF-1.4 binário\x01\x02");

  Mail.AdicionaDestinatario("cliente@exemplo.com");
  Mail.AdicionaCopia("contador@exemplo.com");
  Mail.AdicionaCopiaOculta("arquivo@empresa.com.br");
  Mail.AdicionaResponderPara("vendas@empresa.com.br");
  Mail.Assunto = "Nota fiscal nº 123 – emissão";
  Mail.Corpo = "<b>Olá</b>, segue a nota.";
  Mail.CorpoAlternativo = "Olá, segue a nota.";
  Mail.AnexaFluxo(Pdf, "DANFE-123.pdf");
  Mail.AnexaArquivo(Anexo.string());
  Mail.Envia();
  // Removed only after Envia, so the test holds whether the file is read on attaching or on
  // sending.
  fs::remove(Anexo);

  const auto Recebidas = Smtp.Recebidas();
  ASSERT_EQ(Recebidas.size(), 1u);
  const TMensagemSmtp& M = Recebidas[0];
  EXPECT_EQ(M.De, "nfe@empresa.com.br");
  // The envelope lists To, Cc and blind copy in that order. The Reply-To address gets no mail, and
  // the blind copy appears here but in no header.
  EXPECT_EQ(M.Para, (std::vector<std::string>{"cliente@exemplo.com", "contador@exemplo.com",
                                               "arquivo@empresa.com.br"}));
  EXPECT_EQ(Cabecalho(M.Dados, "To"), "cliente@exemplo.com");
  EXPECT_EQ(Cabecalho(M.Dados, "Cc"), "contador@exemplo.com");
  EXPECT_EQ(Cabecalho(M.Dados, "Reply-To"), "vendas@empresa.com.br");
  EXPECT_EQ(M.Dados.find("arquivo@empresa.com.br"), std::string::npos) << "blind copy in a header";
  // The subject has characters outside ASCII, so it travels as a base64 encoded word in UTF-8.
  EXPECT_EQ(Cabecalho(M.Dados, "Subject"),
            "=?UTF-8?B?" + CodificaBase64("Nota fiscal nº 123 – emissão") + "?=");
  EXPECT_EQ(Cabecalho(M.Dados, "From"), "\"Empresa \\\"Exemplo\\\"\" <nfe@empresa.com.br>");

  const auto P = Partes(M.Dados);
  // The order is fixed: plain text, HTML, then the attachments in the order they were added. The
  // plain alternative comes first because mail readers prefer the last form they can show.
  ASSERT_EQ(P.size(), 4u);
  EXPECT_NE(P[0].Cabecalhos.find("text/plain"), std::string::npos);
  EXPECT_EQ(P[0].Conteudo, "Olá, segue a nota.");
  EXPECT_NE(P[1].Cabecalhos.find("text/html"), std::string::npos);
  EXPECT_EQ(P[1].Conteudo, "<b>Olá</b>, segue a nota.");
  EXPECT_NE(P[2].Cabecalhos.find("filename=\"DANFE-123.pdf\""), std::string::npos);
  EXPECT_EQ(P[2].Conteudo, "%PDF-1.4 binário\x01\x02");
  EXPECT_NE(P[3].Cabecalhos.find("application/xml"), std::string::npos);
  EXPECT_NE(P[3].Cabecalhos.find("filename=\"VEZuMailTest-nota.xml\""), std::string::npos);
  EXPECT_EQ(P[3].Conteudo, "<NFe>conteúdo</NFe>");
}

TEST_F(VEZuMailTest, TentaDeNovoAteOLimite) {
  struct TCaso {
    int Recusas;
    size_t Entregues;
    bool Falha;
  };
  // With 3 attempts, 2 refusals leave the third to deliver the message, while 3 refusals use them
  // all up and raise the error.
  for (const TCaso& C : {TCaso{2, 1, false}, TCaso{3, 0, true}}) {
    SCOPED_TRACE(C.Recusas);
    TSmtpFalso Servidor;
    Servidor.RecusaProximas(C.Recusas);
    Mail.Port = Servidor.Porta();
    Mail.Tentativas = 3;
    // Mail is reused between cases, so it is cleared first and the recipient and body are set
    // again.
    Mail.Limpa();
    Mail.AdicionaDestinatario("cliente@exemplo.com");
    Mail.Corpo = "texto";
    if (C.Falha) {
      try {
        Mail.Envia();
        ADD_FAILURE() << "sent";
      } catch (const EVEZuMail& E) {
        EXPECT_TRUE(std::string(E.what()).starts_with("Falha ao enviar e-mail: ")) << E.what();
      }
    } else {
      Mail.Envia();
    }
    EXPECT_EQ(Servidor.Recebidas().size(), C.Entregues);
    // The refusals match the number programmed, so no attempt was skipped.
    EXPECT_EQ(Servidor.Recusadas(), C.Recusas);
  }
}

TEST_F(VEZuMailTest, RecusaAntesDeConectar) {
  // Addresses and attachments are rejected as soon as they are added; the subject, the sender and
  // an empty recipient list are checked in Envia. That is why some cases call Envia and others
  // stop before it.
  struct TCaso {
    const char* Nome;
    std::function<void(TVEZuMail&)> Prepara;
    const char* Mensagem;
  };
  const std::vector<TCaso> Casos = {
      {"destinatário com quebra", [](TVEZuMail& M) { M.AdicionaDestinatario("a@b.com\r\nRCPT TO:<x@y.z>"); },
       "Endereço do e-mail com quebra de linha: não enviado."},
      {"destinatário sem arroba", [](TVEZuMail& M) { M.AdicionaDestinatario("cliente"); },
       "Endereço de e-mail inválido: cliente"},
      {"assunto com quebra",
       [](TVEZuMail& M) {
         // The recipient is valid here, so the line break in the subject is the one thing to
         // refuse. Such a break would otherwise add a Bcc header.
         M.AdicionaDestinatario("a@b.com");
         M.Assunto = "x\r\nBcc: y@z.com";
         M.Envia();
       },
       "Assunto do e-mail com quebra de linha: não enviado."},
      {"sem remetente",
       [](TVEZuMail& M) {
         M.De.clear();
         M.AdicionaDestinatario("a@b.com");
         M.Envia();
       },
       "Remetente do e-mail não informado."},
      {"sem destinatário", [](TVEZuMail& M) { M.Envia(); }, "Nenhum destinatário informado para o e-mail."},
      {"anexo inexistente", [](TVEZuMail& M) { M.AnexaArquivo("/nao/existe.xml"); },
       "Anexo não encontrado: /nao/existe.xml"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    // A fresh mail per case, with a valid sender, so one case's recipients or error can't leak
    // into the next.
    TVEZuMail M;
    M.Port = Smtp.Porta();
    M.De = "nfe@empresa.com.br";
    try {
      C.Prepara(M);
      ADD_FAILURE() << "accepted";
    } catch (const EVEZuMail& E) {
      EXPECT_STREQ(E.what(), C.Mensagem);
    }
  }
  // Every case pointed at this server, so an empty list shows that no message was delivered.
  EXPECT_TRUE(Smtp.Recebidas().empty());
}

// The roads to the server: STARTTLS, TLS from the first byte, plain only to
// 127.0.0.1. Refused: another loopback address without STARTTLS, a
// certificate of another CA, a wrong password (the server's answer shown,
// never the password); nothing is sent then.
TEST(VEZuMail, CaminhosAteOServidor) {
  const auto& Certificados = CertificadosTeste();
  // Seguranca and CertificadoEstranho configure the server, SSL and TLS the client. Falha doubles
  // as the switch between the two outcomes.
  struct TCaso {
    const char* Nome;
    std::string Endereco;
    TSegurancaSmtp Seguranca;
    bool CertificadoEstranho;
    bool SSL, TLS;
    std::string Senha;
    const char* Falha;  // part of the error, null when delivered
  };
  const std::vector<TCaso> Casos = {
      {"TLS", "127.0.0.1", TSegurancaSmtp::StartTls, false, false, true, "s3nh@ certa", nullptr},
      {"SSL", "127.0.0.1", TSegurancaSmtp::TlsImplicito, false, true, false, "s3nh@ certa", nullptr},
      {"texto claro em 127.0.0.1", "127.0.0.1", TSegurancaSmtp::Nenhuma, false, false, false, "", nullptr},
      {"sem STARTTLS em 127.0.0.2", "127.0.0.2", TSegurancaSmtp::Nenhuma, false, false, false, "",
       "Falha ao enviar e-mail: "},
      {"certificado de outra AC", "127.0.0.1", TSegurancaSmtp::StartTls, true, false, true, "s3nh@ certa",
       "Falha ao enviar e-mail: "},
      {"senha errada", "127.0.0.1", TSegurancaSmtp::StartTls, false, false, true, "s3nh@ errada",
       "535 5.7.8 usuario ou senha incorretos"},
  };
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TSmtpFalso Servidor(C.Endereco, C.Seguranca,
                        C.CertificadoEstranho ? Certificados.EstranhoCertificado() : fs::path(),
                        C.CertificadoEstranho ? Certificados.EstranhoChave() : fs::path());
    // The server expects the same right password in each case with login; the client sends
    // C.Senha, so only the wrong one meets the 535 answer.
    if (!C.Senha.empty()) Servidor.ExigeLogin("conta@empresa.com.br", "s3nh@ certa");
    TVEZuMail M;
    M.Host = C.Endereco;
    M.Port = Servidor.Porta();
    M.SetSSL = C.SSL;
    M.SetTLS = C.TLS;
    M.ArquivoCA = Certificados.CA().string();
    if (!C.Senha.empty()) {
      M.Usuario = "conta@empresa.com.br";
      M.Senha = C.Senha;
    }
    // One attempt is enough: repeating would not change any of these outcomes.
    M.Tentativas = 1;
    M.De = "nfe@empresa.com.br";
    M.AdicionaDestinatario("cliente@exemplo.com");
    M.Corpo = "texto";
    try {
      M.Envia();
      // Reached only when Envia returned, so a case that expects a failure is caught here.
      EXPECT_EQ(C.Falha, nullptr) << "enviado";
    } catch (const EVEZuMail& E) {
      ASSERT_NE(C.Falha, nullptr) << E.what();
      EXPECT_NE(std::string(E.what()).find(C.Falha), std::string::npos) << E.what();
      // Both passwords begin with this text, so the check covers the right and the wrong one.
      EXPECT_EQ(std::string(E.what()).find("s3nh@"), std::string::npos) << E.what();
    }
    const auto Recebidas = Servidor.Recebidas();
    if (C.Falha) {
      EXPECT_TRUE(Recebidas.empty());
      continue;
    }
    ASSERT_EQ(Recebidas.size(), 1u);
    // Encryption is expected with STARTTLS and with implicit TLS alike; only the plain case is
    // recorded as unencrypted.
    EXPECT_EQ(Recebidas[0].Cifrada, C.Seguranca != TSegurancaSmtp::Nenhuma);
    EXPECT_EQ(Recebidas[0].Usuario, C.Senha.empty() ? "" : "conta@empresa.com.br");
    EXPECT_EQ(Recebidas[0].Para, std::vector<std::string>{"cliente@exemplo.com"});
  }
}

// The steps reach the caller in the conversation's order; the lists without
// addresses and the login without a user are skipped; a refused attempt
// starts again from the start of the sends.
TEST(VEZuMail, PassosDaConversa) {
  using P = TPassoEnvio;
  struct TCaso {
    const char* Nome;
    bool Completo;
    int Recusas;
    std::vector<P> Passos;
  };
  // InicioProcesso and Fim come once per call, while the steps from InicioEnvio to Logout repeat
  // per attempt. The refused case leaves Tentativas at its default, so it needs that default to
  // allow a second attempt.
  const std::vector<TCaso> Casos = {
      {"login e todas as listas", true, 0,
       {P::InicioProcesso, P::InicioEnvio, P::Cabecalhos, P::Login, P::ListaPara, P::ListaCC, P::ListaBCC,
        P::ListaResponderPara, P::Dados, P::Logout, P::Fim}},
      {"só cópia oculta, sem login", false, 0,
       {P::InicioProcesso, P::InicioEnvio, P::Cabecalhos, P::ListaBCC, P::Dados, P::Logout, P::Fim}},
      {"recusada uma vez", false, 1,
       {P::InicioProcesso, P::InicioEnvio, P::Cabecalhos, P::ListaBCC, P::Dados, P::Logout, P::InicioEnvio,
        P::Cabecalhos, P::ListaBCC, P::Dados, P::Logout, P::Fim}},
  };
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TSmtpFalso Servidor("127.0.0.1", C.Completo ? TSegurancaSmtp::StartTls : TSegurancaSmtp::Nenhuma);
    Servidor.RecusaProximas(C.Recusas);
    TVEZuMail M;
    M.Port = Servidor.Porta();
    M.De = "nfe@empresa.com.br";
    M.Corpo = "texto";
    if (C.Completo) {
      Servidor.ExigeLogin("conta", "senha");
      M.SetTLS = true;
      M.ArquivoCA = CertificadosTeste().CA().string();
      M.Usuario = "conta";
      M.Senha = "senha";
      // Two addresses in a list still give one step for it: the steps mark lists, not recipients.
      M.AdicionaDestinatario("a@exemplo.com");
      M.AdicionaDestinatario("b@exemplo.com");
      M.AdicionaCopia("c@exemplo.com");
      M.AdicionaCopiaOculta("d@exemplo.com");
      M.AdicionaCopiaOculta("e@exemplo.com");
      M.AdicionaResponderPara("f@exemplo.com");
    } else {
      M.AdicionaCopiaOculta("d@exemplo.com");
    }
    std::vector<P> Passos;
    M.AoAvancar = [&](P Passo) { Passos.push_back(Passo); };
    M.Envia();
    EXPECT_EQ(Passos, C.Passos);
    EXPECT_EQ(Servidor.Recebidas().size(), 1u);
  }
}

TEST(VEZuMail, AnexosEmLinha) {
  for (const bool EmLinha : {false, true}) {
    SCOPED_TRACE(EmLinha);
    TVEZuMail M;
    M.De = "nfe@empresa.com.br";
    M.AnexosEmLinha = EmLinha;
    std::istringstream Xml("<NFe/>");
    M.AnexaFluxo(Xml, "nota.xml");
    // MontaMensagem builds the text without a server or a recipient. With a single attachment, the
    // first Content-Disposition found is the one under test.
    const std::string Disposicao = Cabecalho(M.MontaMensagem(), "Content-Disposition");
    EXPECT_EQ(Disposicao, std::string(EmLinha ? "inline" : "attachment") + "; filename=\"nota.xml\"");
  }
}

TEST(VEZuMail, AvisaQuemOLigaAoSerLiberado) {
  int Avisos = 0;
  // Owners are told apart by address, not by value: both hold 0 and are still distinct keys.
  const int Dono = 0, Outro = 0;
  {
    TVEZuMail Mail;
    Mail.RegistraAviso(&Dono, [&] { ++Avisos; });
    Mail.RegistraAviso(&Outro, [&] { Avisos += 10; });
    // Removing one owner leaves the other registered. The destructor then calls only the first
    // notice, giving 1; with both it would be 11.
    Mail.RemoveAviso(&Outro);
  }
  EXPECT_EQ(Avisos, 1);
}

}  // namespace

TEST(VEZuMail, AvisosAntesDepoisENaFalha) {
  // TomaOErro is what AoFalhar returns: true means that the caller dealt with the error and Envia
  // returns normally, false makes Envia throw. In both failures the final step and AposEnviar are
  // absent.
  struct TCaso {
    const char* Nome;
    int Recusas;
    bool TomaOErro;
    std::vector<std::string> Avisos;
    bool Levanta;
  };
  const std::vector<TCaso> Casos = {
      {"enviada", 0, true, {"antes", "passo 1", "passo 11", "depois"}, false},
      {"recusada com quem toma o erro", 1, true, {"antes", "passo 1", "falha"}, false},
      {"recusada sem quem tome o erro", 1, false, {"antes", "passo 1", "falha"}, true},
  };
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TSmtpFalso Servidor;
    Servidor.RecusaProximas(C.Recusas);
    TVEZuMail M;
    M.Port = Servidor.Porta();
    // With one attempt, a single refusal is already the final failure.
    M.Tentativas = 1;
    M.De = "nfe@empresa.com.br";
    M.Corpo = "texto";
    M.AdicionaDestinatario("a@exemplo.com");
    std::vector<std::string> Avisos;
    M.AntesEnviar = [&] { Avisos.push_back("antes"); };
    M.AposEnviar = [&] { Avisos.push_back("depois"); };
    M.AoAvancar = [&](TPassoEnvio Passo) {
      // Keeps just the first and last steps, so the list shows their order against the other
      // notices: AntesEnviar comes before the first step, and AposEnviar after the last.
      if (Passo == TPassoEnvio::InicioProcesso || Passo == TPassoEnvio::Fim)
        Avisos.push_back("passo " + std::to_string(static_cast<int>(Passo)));
    };
    M.AoFalhar = [&](const std::string& Erro) {
      EXPECT_TRUE(Erro.starts_with("Falha ao enviar e-mail: ")) << Erro;
      Avisos.push_back("falha");
      return C.TomaOErro;
    };
    if (C.Levanta)
      EXPECT_THROW(M.Envia(), EVEZuMail);
    else
      EXPECT_NO_THROW(M.Envia());
    EXPECT_EQ(Avisos, C.Avisos);
  }
}
