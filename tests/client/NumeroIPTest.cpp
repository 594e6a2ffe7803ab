// The server dialog's buttons and fields, headless.
#include <gtest/gtest.h>

#include "client/NumeroIP.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"

namespace {

using Driver = TDriverSemJanela;

// Members are handed to the dialog by reference, so a test sets them before the call and reads the
// dialog's answer from them afterwards. Porta starts at 0 in each test.
struct NumeroIP : ::testing::Test {
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  std::string Endereco, Host, Caminho;
  int Porta = 0;
};

TEST_F(NumeroIP, ObterHostEObterIp) {
  const struct {
    const char* Nome;
    const char* Endereco;
    const char* Host;
    const char* Botao;
    const char* EnderecoFinal;
    const char* HostFinal;
    // Null when the click must show no message box.
    const char* Mensagem;
  } Casos[] = {
      {"endereço local sem consulta", "127.0.0.1", "", "BtnObterHost", "127.0.0.1", "LocalHost", nullptr},
      {"host sem endereço", "", "", "BtnObterHost", "", "", "Informe o número de IP do Computador Servidor."},
      {"IP sem nome", "127.0.0.1", "", "BtnObterIp", "127.0.0.1", "", "Informe o Nome do Computador Servidor."},
      {"nome desconhecido", "127.0.0.1", "nao-existe.invalid", "BtnObterIp", "127.0.0.1", "nao-existe.invalid",
       "Servidor não encontrado."},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    Endereco = C.Endereco;
    Host = C.Host;
    // Roteiro lives through the whole loop and its messages add up, so each case compares against
    // the count before it: the second case goes from 0 to 1, the third from 1 to 2.
    const size_t Antes = Roteiro.Mostradas().size();
    // Queued before the dialog opens, since AbreFNumeroIP returns only once the form is closed.
    // The click on BtnCancela at the end closes it, hence the false result expected below.
    Janelas.QuandoAbrir([&](TCustomForm& Form) {
      auto& D = dynamic_cast<TFNumeroIP&>(Form);
      D.EcNumeroIP->SetText(C.Endereco);
      Driver::Clica(*Driver::Procura<TButton>(Form, C.Botao));
      EXPECT_EQ(D.EcNumeroIP->Text(), C.EnderecoFinal);
      EXPECT_EQ(D.EcNomeServidor->Text(), C.HostFinal);
      Driver::Clica(*D.BtnCancela);
    });
    EXPECT_FALSE(AbreFNumeroIP(Endereco, Host, Porta, Caminho));
    // Fatal on purpose: with a wrong count, back() below could read an empty list or an earlier
    // case's message.
    ASSERT_EQ(Roteiro.Mostradas().size(), Antes + (C.Mensagem ? 1 : 0));
    if (C.Mensagem) {
      EXPECT_EQ(Roteiro.Mostradas().back().Texto, C.Mensagem);
    }
  }
}

TEST_F(NumeroIP, NomeDoServidorPreencheAPastaDeAtualizacao) {
  Janelas.QuandoAbrir([](TCustomForm& Form) {
    auto& D = dynamic_cast<TFNumeroIP&>(Form);
    D.EcNumeroIP->SetText("");
    Driver::Clica(*D.EcNomeServidor);
    // The trailing space must be gone from both results: Host ends as "servidor" and the folder
    // begins with "\\servidor\". The port is not touched here, yet 211 is expected although Porta
    // went in as 0.
    Driver::Digita("servidor ");
    Driver::Clica(*D.BtnConfirma);
  });
  Endereco = "";
  Host = "";
  ASSERT_TRUE(AbreFNumeroIP(Endereco, Host, Porta, Caminho)) << ::testing::PrintToString(Roteiro.Textos());
  EXPECT_EQ(Caminho, "\\\\servidor\\Arquivos Comuns\\Versao");
  EXPECT_EQ(Porta, 211);
  EXPECT_EQ(Host, "servidor");
}

TEST_F(NumeroIP, PortaZeroRecusadaNaConfirmacao) {
  Janelas.QuandoAbrir([](TCustomForm& Form) {
    auto& D = dynamic_cast<TFNumeroIP&>(Form);
    D.ENPorta->AtribuiAsInteger(0);
    Driver::Clica(*D.BtnConfirma);
    // mrNone right after the confirming click shows that the dialog refused to close, so it still
    // has to be cancelled for AbreFNumeroIP to return.
    EXPECT_EQ(Form.ModalResult(), mrNone);
    Driver::Clica(*D.BtnCancela);
  });
  EXPECT_FALSE(AbreFNumeroIP(Endereco, Host, Porta, Caminho));
  EXPECT_FALSE(Roteiro.Textos().empty());
}

}  // namespace
