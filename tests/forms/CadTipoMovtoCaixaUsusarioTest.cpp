// A user's cash movement kinds over a real database, typed and clicked: a
// kind added to the user's list and saved by "&Confirma"; the same kind added
// again is refused and nothing more is stored; the selection of kinds
// replacing the whole list by the kinds marked.
#include <gtest/gtest.h>

#include <memory>
#include <functional>
#include <string>

#include "forms/balcao/CadTipoMovtoCaixaUsusario.h"
#include "forms/balcao/SelecaoOperacaoOperacoesCaixa.h"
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
  // The list's kinds by their codes, in the list's order.
  static std::string Lista(TCadTipoMovtoCaixaUsusario& F) {
    std::string Codigos;
    TClientDataSet& L = F.cdsTipoMovtoCaixaUsuario;
    for (L.First(); !L.Eof(); L.Next())
      Codigos += (Codigos.empty() ? "" : " ") + L.FieldByName("FK_TIPOMOVIMENTO").AsString();
    return Codigos.empty() ? "-" : Codigos;
  }
  // The kinds marked on the selection, by their codes.
  static std::string Marcados(TSelecaoOperacaoOperacoesCaixa& S) {
    std::string Codigos;
    for (int I = 1; I <= S.cdsOperacoes.RecordCount(); ++I)
      S.cdsOperacoes.LeRegistro(I, [&] {
        if (S.cdsOperacoes.FieldByName("CalcMarcado").AsString() == "X")
          Codigos += (Codigos.empty() ? "" : " ") + S.cdsOperacoes.FieldByName("CODIGO").AsString();
      });
    return Codigos.empty() ? "-" : Codigos;
  }
  // "Seleção" clicked, Acao run on the selection shown.
  void Seleciona(TCadTipoMovtoCaixaUsusario& F, std::function<void(TSelecaoOperacaoOperacoesCaixa&)> Acao) {
    bool Mostrou = false;
    Janelas.QuandoAbrir([&](TCustomForm& Form) {
      auto* S = dynamic_cast<TSelecaoOperacaoOperacoesCaixa*>(&Form);
      ASSERT_NE(S, nullptr);
      Mostrou = true;
      Acao(*S);
    });
    Clica(F, "BtnSelecao");
    EXPECT_TRUE(Mostrou);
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

// The kinds of the list come marked; Space marks the current one, a double
// click another; confirmed, the list holds the marked kinds in the kinds'
// order, saved by "&Confirma".
TEST_F(CadTipoMovtoCaixaUsusario, SelecaoSubstituiAListaPelosMarcados) {
  Sessao.Executa({"insert into OPERADORPORTIPOMOVIMENTO (FK_USUARIOS, FK_TIPOMOVIMENTO)"
                  " select 72, PK from TIPOMOVIMENTOCAIXA where CODIGO = 5"});
  auto F = Abre();
  DigitaNoForm(*F, "DBLCUsuario", "72", "BtnPesquisa");
  Clica(*F, "BtnPesquisa");
  ASSERT_EQ(Lista(*F), "1 5");
  Seleciona(*F, [&](TSelecaoOperacaoOperacoesCaixa& S) {
    EXPECT_EQ(Marcados(S), "1 5");
    EXPECT_EQ(S.cdsOperacoes.RecNo(), 1);
    DriverTiposUsuario::Pressiona(Teclas::VK_DOWN);
    DriverTiposUsuario::Pressiona(Teclas::VK_DOWN);
    DriverTiposUsuario::Pressiona(Teclas::VK_SPACE);
    EXPECT_EQ(Marcados(S), "1 3 5");
    DriverTiposUsuario::Pressiona(Teclas::VK_UP);
    DriverTiposUsuario::Pressiona(Teclas::VK_UP);
    DriverTiposUsuario::Pressiona(Teclas::VK_SPACE);
    EXPECT_EQ(Marcados(S), "3 5");
    S.cdsOperacoes.SetRecNo(6);
    S.DBGOperacoes->OnDblClick(S.DBGOperacoes);
    EXPECT_EQ(Marcados(S), "3 5 7");
    Clica(S, "BtnConfirma");
  });
  EXPECT_EQ(Lista(*F), "3 5 7");
  EXPECT_EQ(Sessao.Valor(TiposDoUsuario), "1 5");
  Clica(*F, "BtnConfirma");
  EXPECT_EQ(Sessao.Valor(TiposDoUsuario), "3 5 7");
  EXPECT_EQ(Mensagens(), "");
}

// The keypad's minus unmarks every kind: confirmed, the list is empty and
// saving removes every kind of the user; the plus marks them all, and a
// selection cancelled leaves the list as it was.
TEST_F(CadTipoMovtoCaixaUsusario, SelecaoVaziaRemoveOsTipos) {
  auto F = Abre();
  DigitaNoForm(*F, "DBLCUsuario", "72", "BtnPesquisa");
  Clica(*F, "BtnPesquisa");
  Seleciona(*F, [&](TSelecaoOperacaoOperacoesCaixa& S) {
    S.cdsOperacoes.SetRecNo(3);
    DriverTiposUsuario::Pressiona(Teclas::VK_ADD);
    EXPECT_EQ(Marcados(S), "1 2 3 4 5 7");
    EXPECT_EQ(S.cdsOperacoes.RecNo(), 3);
    Clica(S, "BtnCancela");
  });
  EXPECT_EQ(Lista(*F), "1");
  Seleciona(*F, [&](TSelecaoOperacaoOperacoesCaixa& S) {
    DriverTiposUsuario::Pressiona(Teclas::VK_SUBTRACT);
    EXPECT_EQ(Marcados(S), "-");
    Clica(S, "BtnConfirma");
  });
  EXPECT_EQ(Lista(*F), "-");
  Clica(*F, "BtnConfirma");
  EXPECT_EQ(Sessao.Valor(TiposDoUsuario), "-");
  EXPECT_EQ(Mensagens(), "");
}

// "Seleção" waits while a row of the list is being edited.
TEST_F(CadTipoMovtoCaixaUsusario, SelecaoSoComAListaNavegando) {
  auto F = Abre();
  DigitaNoForm(*F, "DBLCUsuario", "72", "BtnPesquisa");
  Clica(*F, "BtnPesquisa");
  EXPECT_TRUE(F->BtnSelecao->Enabled());
  Clica(*F, "BtnInclueTBDTipoMovto");
  EXPECT_FALSE(F->BtnSelecao->Enabled());
  Clica(*F, "BtnCancelaTBDTipoMovto");
  EXPECT_TRUE(F->BtnSelecao->Enabled());
  // A row saved starts the next one.
  IncluiTipo(*F, "4");
  ASSERT_TRUE(F->TBDTipoMovto->EditandoItem());
  EXPECT_FALSE(F->BtnSelecao->Enabled());
}

}  // namespace
