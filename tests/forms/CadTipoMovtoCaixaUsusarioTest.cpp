// A user's cash movement kinds over a real database, typed and clicked: a
// kind added to the user's list and saved by "&Confirma"; the same kind added
// again is refused and nothing more is stored.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "forms/balcao/CadTipoMovtoCaixaUsusario.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverTiposUsuario = TDriverSemJanela;

constexpr const char* TiposDoUsuario =
    "select coalesce(list(T.CODIGO, ' '), '-') from (select T.CODIGO from OPERADORPORTIPOMOVIMENTO O"
    " join TIPOMOVIMENTOCAIXA T on T.PK = O.FK_TIPOMOVIMENTO where O.FK_USUARIOS = 72 order by T.CODIGO) T";

class CadTipoMovtoCaixaUsusario : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({"insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA, SUPERVISORGERAL)"
                    " values (72, 72, 'OPERADOR DE CAIXA', '', 'N')",
                    "insert into OPERADORPORTIPOMOVIMENTO (FK_USUARIOS, FK_TIPOMOVIMENTO)"
                    " select 72, PK from TIPOMOVIMENTOCAIXA where CODIGO = 1"});
  }
  std::unique_ptr<TCadTipoMovtoCaixaUsusario> Abre() {
    std::unique_ptr<TCadTipoMovtoCaixaUsusario> Tela(
        dynamic_cast<TCadTipoMovtoCaixaUsusario*>(TelaDaClasse("TCadTipoMovtoCaixaUsusario").Fabrica(nullptr)));
    EXPECT_TRUE(Tela->Abre(0));
    Tela->Show();
    return Tela;
  }
  static void Clica(const TComponent& Form, const std::string& Nome) {
    auto* C = DriverTiposUsuario::Procura<TControl>(Form, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    ASSERT_TRUE(C->Enabled()) << Nome;
    DriverTiposUsuario::Clica(*C);
  }
  // A new row of the kind typed by its code, saved on the row toolbar.
  static void IncluiTipo(TCadTipoMovtoCaixaUsusario& F, const std::string& Codigo) {
    Clica(F, "BtnInclueTBDTipoMovto");
    DigitaNoForm(F, "DbLCBTipoMovimento", Codigo, "DBGTipoMovto");
    Clica(F, "BtnGravaTBDTipoMovto");
  }
  std::string Mensagens() {
    std::string Textos;
    for (const TPedidoMensagem& P : Roteiro.Mostradas()) Textos += P.Texto + "|";
    return Textos;
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

TEST_F(CadTipoMovtoCaixaUsusario, IncluiTipoEGravaERecusaRepetido) {
  auto F = Abre();
  DigitaNoForm(*F, "DBLCUsuario", "72", "BtnPesquisa");
  Clica(*F, "BtnPesquisa");
  ASSERT_TRUE(F->cdsTipoMovtoCaixaUsuario.Active());
  EXPECT_EQ(F->cdsTipoMovtoCaixaUsuario.RecordCount(), 1);
  EXPECT_FALSE(F->PanelUsuario->Enabled());

  IncluiTipo(*F, "3");
  EXPECT_EQ(F->cdsTipoMovtoCaixaUsuario.RecordCount(), 2);
  EXPECT_EQ(Sessao.Valor(TiposDoUsuario), "1");
  Clica(*F, "BtnConfirma");
  EXPECT_EQ(Sessao.Valor(TiposDoUsuario), "1 3");
  EXPECT_TRUE(F->PanelUsuario->Enabled());
  EXPECT_EQ(Mensagens(), "");

  // The kind already listed: the row is refused and the list keeps its two.
  Clica(*F, "BtnPesquisa");
  ASSERT_EQ(F->cdsTipoMovtoCaixaUsuario.RecordCount(), 2);
  IncluiTipo(*F, "3");
  EXPECT_EQ(Mensagens(), "Código repetido !!!|");
  EXPECT_TRUE(F->TBDTipoMovto->EditandoItem());
  Clica(*F, "BtnCancelaTBDTipoMovto");
  EXPECT_FALSE(F->TBDTipoMovto->EditandoItem());
  EXPECT_EQ(F->cdsTipoMovtoCaixaUsuario.RecordCount(), 2);
  Clica(*F, "BtnConfirma");
  EXPECT_EQ(Sessao.Valor(TiposDoUsuario), "1 3");
}

// Esc with an added kind not saved asks; Sim drops it and returns to the user.
TEST_F(CadTipoMovtoCaixaUsusario, EscComAlteracaoPendentePergunta) {
  auto F = Abre();
  DigitaNoForm(*F, "DBLCUsuario", "72", "BtnPesquisa");
  Clica(*F, "BtnPesquisa");
  IncluiTipo(*F, "2");
  ASSERT_EQ(F->cdsTipoMovtoCaixaUsuario.RecordCount(), 2);
  // The first Esc drops the next new row nothing was typed into.
  DriverTiposUsuario::Pressiona(Teclas::VK_ESCAPE);
  EXPECT_FALSE(F->TBDTipoMovto->EditandoItem());
  EXPECT_EQ(Mensagens(), "");
  Roteiro.Responde("Sim");
  DriverTiposUsuario::Pressiona(Teclas::VK_ESCAPE);
  EXPECT_EQ(Mensagens(), "Deseja cancelar operação ?|");
  EXPECT_TRUE(F->Visible());
  EXPECT_TRUE(F->PanelUsuario->Enabled());
  EXPECT_EQ(Sessao.Valor(TiposDoUsuario), "1");
}

}  // namespace
