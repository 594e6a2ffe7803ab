// The password change dialog against a real server on 127.0.0.1, typed into
// and clicked as the user does: a confirmation that differs is refused before
// the server is asked, a wrong current password with the server's message,
// and the change made lets the new password log in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Lib/core/DMClient.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/forms/AlteraSenha.h"
#include "client/RotinasAbertura.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "server/core/FalhasLogin.h"
#include "server/core/SessaoServidor.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

class TelaAlteraSenha : public ::testing::Test {
protected:
  // A connection of its own to the session's server, logged in as COMUM.
  static bool EntraComo(const std::string& Senha) {
    const TKvSocketConnection& Cliente = DMClient()->SCGeralLoja;
    TKvSocketConnection Conexao;
    Conexao.Address = Cliente.Address;
    Conexao.Port = Cliente.Port;
    Conexao.ServerName = Cliente.ServerName;
    Conexao.Verificacao = Cliente.Verificacao;
    Conexao.Open();
    return Conexao.Login("COMUM", Senha);
  }
  std::string Hash() { return Sessao.Valor("select SENHA from SENHASUSUARIOS where FK_USUARIOS = 10"); }

  TSessaoTelas Sessao{"COMUM", TTransporte::Tcp};
  Driver Janelas;
  TRoteiroInteracao Roteiro;
};

// Types into the edit, empty, after clicking it; then clicks "&Confirma".
void DigitaEConfirma(TAlteraSenha& Form, const std::vector<std::pair<TEdit*, std::string>>& Digitados) {
  for (const auto& [Edit, Texto] : Digitados) {
    Driver::Clica(*Edit);
    Driver::Digita(Texto);
  }
  Driver::Clica(*Form.BtnConfirma);
}

}  // namespace

TEST_F(TelaAlteraSenha, ConfirmacaoSenhaAtualEAlteracao) {
  const std::string HashAntes = Hash();
  const int FalhasAntes = FalhasLogin().Falhas("COMUM");
  struct TPasso {
    const char* Caso;
    std::vector<std::string> Mensagens;
    int Falhas;  // the login failures of COMUM counted since the start
    bool Aberto;
    std::string Atual, Nova, Confirmacao;  // the edits after the click
  };
  std::vector<TPasso> Vistos;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& Form = dynamic_cast<TAlteraSenha&>(F);
    const auto Anota = [&](const char* Caso) {
      Vistos.push_back({Caso, Roteiro.Textos(), FalhasLogin().Falhas("COMUM") - FalhasAntes,
                        Form.ModalResult() == mrNone, Form.EDSenhaAtual->Text(), Form.EDNovaSenha->Text(),
                        Form.EDConfirmacao->Text()});
    };
    // A wrong current password too: the server, had it been asked, would refuse it.
    DigitaEConfirma(Form,
                    {{Form.EDSenhaAtual, "Errada-9"}, {Form.EDNovaSenha, "Nova-2"}, {Form.EDConfirmacao, "Nova-3"}});
    Anota("confirmação diferente");
    DigitaEConfirma(Form, {{Form.EDConfirmacao, "Nova-2"}});
    Anota("senha atual errada");
    DigitaEConfirma(Form, {{Form.EDSenhaAtual, SenhaUsuarioTeste}});
    Anota("alterada");
  });
  AbreRotina("AbreAlteraSenha", nullptr, {});

  const std::vector<std::string> Confirmacao{MensagemConfirmacaoNaoConfere};
  const std::vector<std::string> Recusada{MensagemConfirmacaoNaoConfere, MensagemSenhaAtualNaoConfere};
  const std::vector<TPasso> Esperados{
      {"confirmação diferente", Confirmacao, 0, true, "Errada-9", "Nova-2", ""},
      {"senha atual errada", Recusada, 1, true, "", "Nova-2", "Nova-2"},
      // The right current password takes the failure back, as a login does.
      {"alterada", Recusada, 0, false, SenhaUsuarioTeste, "Nova-2", "Nova-2"},
  };
  ASSERT_EQ(Vistos.size(), Esperados.size());
  for (size_t I = 0; I < Vistos.size(); ++I) {
    SCOPED_TRACE(Esperados[I].Caso);
    EXPECT_EQ(Vistos[I].Mensagens, Esperados[I].Mensagens);
    EXPECT_EQ(Vistos[I].Falhas, Esperados[I].Falhas);
    EXPECT_EQ(Vistos[I].Aberto, Esperados[I].Aberto);
    EXPECT_EQ(Vistos[I].Atual, Esperados[I].Atual);
    EXPECT_EQ(Vistos[I].Nova, Esperados[I].Nova);
    EXPECT_EQ(Vistos[I].Confirmacao, Esperados[I].Confirmacao);
  }
  ASSERT_EQ(Janelas.Mostrados().size(), 1u);
  EXPECT_EQ(Janelas.Mostrados()[0].Caption, "Alteração de Senha");
  EXPECT_EQ(Janelas.Mostrados()[0].Textos, (std::vector<std::string>{"Senha Atual", "Nova Senha", "Confirmação"}));
  EXPECT_NE(Hash(), HashAntes);
  EXPECT_TRUE(EntraComo("nova-2"));
  EXPECT_FALSE(EntraComo(SenhaUsuarioTeste));
  // The client's own connection, made anew, logs in with the new password.
  DMClient()->SCGeralLoja.Close();
  ASSERT_NO_THROW(DMClient()->SCGeralLoja.Open());
  EXPECT_TRUE(ExisteLinha("KVDUAL", {}));
}
