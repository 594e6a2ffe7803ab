// The requisition control typed and clicked over a real database: the
// pending line turned into other situations, the pending quantity kept on
// its line (appended when gone, given back by a delete), the quantity, date
// and stock balance refusals, an item loaded without lines, the lines saved
// by "&Confirma" in one apply with database keys, and a refused apply
// rolling back with the form kept.
#include "forms/estoque/CadControleRequisicao.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "client/RotinasAbertura.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverControle = TDriverSemJanela;

// Stock 91 holding 10 of P01 (variant 31) and nothing of P02 (32); exit
// operation 12 out of it. Requisition 7 of 02/03/2026 by ANA: item 1 asks
// 10 of P01 with its pending line 61 of 10; item 2 asks 5 of P02 and has
// no line yet. Situation 2 "Aprovada" beside the table's 1 and 4.
const std::vector<std::string> CadastroControle{
    "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISQTDESAIDA) values (1, 1, 3)"
    " matching (FK_EMPRESAS)",
    "insert into SITUACAOREQUISICAO (PK, CODIGO, DESCRICAO) values (2, 2, 'Aprovada')",
    "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (5, 1, 'UN', 'UNIDADE')",
    "insert into ESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOESTOQUE, DESCRICAO, FK_TIPOESTOQUE) values (901, 1, 91, 'A', 1)",
    "insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO,"
    " FK_ESTOQUELCTO1, PERMITENEGATPRIMEIRO) values (911, 1, 11, 'ENTRADA', 'E', 901, 'N')",
    "insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO,"
    " FK_ESTOQUELCTO1, PERMITENEGATPRIMEIRO) values (912, 1, 12, 'SAIDA REQUISICAO', 'S', 901, 'N')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, CONTROLAESTOQUE, FK_TIPOPRODUTO,"
    " FK_UNIDADEESTOQUE, FK_UNIDADECOMPRA, FK_UNIDADESAIDA) values (21, 1, 'P01', 'PARAFUSO', 'S', 'S', 1, 5, 5, 5)",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, CONTROLAESTOQUE, FK_TIPOPRODUTO,"
    " FK_UNIDADEESTOQUE, FK_UNIDADECOMPRA, FK_UNIDADESAIDA) values (22, 1, 'P02', 'PORCA', 'S', 'S', 1, 5, 5, 5)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (31, 21, 'P01', 'PARAFUSO', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (32, 22, 'P02', 'PORCA', 'S')",
    "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, DATALANCAMENTO, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS,"
    " FK_UNIDADEMEDIDA, QUANTIDADE, VALORUNITARIO, VALORTOTAL) values (801, 1, '2026-03-01', 911, 31, 5, 10, 2, 20)",
    "insert into FUNCIONARIOS (PK, FK_EMPRESAS, CODIGO, NOME) values (71, 1, 1, 'ANA')",
    "insert into REQUISICAO (PK, FK_EMPRESAS, FK_FUNCIONARIOS, CODIGO, DATAEMISSAO) values (41, 1, 71, 7, '2026-03-02')",
    "insert into ITENSREQUISICAO (PK, FK_REQUISICAO, FK_GRADEPRODUTO, FK_PRIORIDADEREQUISICAO, CODIGOITEM, QUANTIDADE)"
    " values (51, 41, 31, 3, 1, 10)",
    "insert into ITENSREQUISICAO (PK, FK_REQUISICAO, FK_GRADEPRODUTO, FK_PRIORIDADEREQUISICAO, CODIGOITEM, QUANTIDADE)"
    " values (52, 41, 32, 3, 2, 5)",
    "insert into CONTROLEREQUISICAO (PK, FK_ITENSREQUISICAO, FK_SITUACAOREQUISICAO, DATA, QUANTIDADE)"
    " values (61, 51, 1, '2026-03-02', 10)",
};

class ControleRequisicaoTela : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(CadastroControle);
    KvAmbiente().PkGrupoEmpresas = 1;
    RecarregaConfiguracaoLoja();
  }
  void NoControle(const std::function<void(TCadControleRequisicao&)>& Acao) {
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      Acao(dynamic_cast<TCadControleRequisicao&>(F));
      F.Close();
    });
    AbreRotinaNomeada("AbreCadControleRequisicao", nullptr, 0);
    EXPECT_TRUE(Abriu);
  }
  static void Clica(TCustomForm& Tela, const std::string& Nome) {
    auto* C = DriverControle::Procura<TControl>(Tela, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    ASSERT_TRUE(C->Enabled()) << Nome;
    DriverControle::Clica(*C);
  }
  static void Pesquisa(TCadControleRequisicao& T) {
    DigitaNoForm(T, "DbLCBRequisicao", "7", "BtnPesquisa");
    Clica(T, "BtnPesquisa");
  }
  // The item of that number made current by the items' toolbar.
  static void VaiAoItem(TCadControleRequisicao& T, int Item) {
    Clica(T, "BtnPrimeiroItens");
    for (int N = 0; N < 5 && T.cdsItensRequisicao.FieldByName("CODIGOITEM").AsInteger() != Item; ++N)
      Clica(T, "BtnPosteriorItens");
    ASSERT_EQ(T.cdsItensRequisicao.FieldByName("CODIGOITEM").AsInteger(), Item);
  }
  // The line of that situation made current by the lines' toolbar.
  static void VaiALinha(TCadControleRequisicao& T, int Situacao) {
    Clica(T, "BtnPrimeiroControle");
    for (int N = 0; N < 6 && T.cdsControleRequisicao.FieldByName("FK_SITUACAOREQUISICAO").AsInteger() != Situacao; ++N)
      Clica(T, "BtnPosteriorControle");
    ASSERT_EQ(T.cdsControleRequisicao.FieldByName("FK_SITUACAOREQUISICAO").AsInteger(), Situacao);
  }
  // The current line altered to the situation's code and quantity, then saved.
  static void AlteraLinha(TCadControleRequisicao& T, const std::string& Situacao, const std::string& Quantidade) {
    Clica(T, "BtnAlteraControle");
    DigitaNoForm(T, "DbLCBSituacao", Situacao, "DbEDData");
    DigitaNoForm(T, "DbENQuantidade", Quantidade, "DbEDData");
    Clica(T, "BtnGravaControle");
  }
  // The text typed into the control, then Enter, which checks it before moving on.
  static void DigitaEConfirma(TCadControleRequisicao& T, const std::string& Nome, const std::string& Texto) {
    TWinControl& C = ControleDoForm(T, Nome);
    T.FocusControl(&C);
    if (auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(&C))
      Combo->SelecionaTexto();
    else if (auto* Edit = dynamic_cast<TCustomEdit*>(&C))
      Edit->SelectAll();
    DriverControle::Digita(Texto);
    DriverControle::Pressiona(Teclas::VK_RETURN);
  }
  // The current item's lines as situation:quantity, in the dataset's order.
  static std::string Linhas(TCadControleRequisicao& T) {
    std::string R;
    TKvClientDataSet& L = T.cdsControleRequisicao;
    for (L.First(); !L.Eof(); L.Next())
      R += (R.empty() ? "" : " ") + L.FieldByName("FK_SITUACAOREQUISICAO").AsString() + ":" +
           L.FieldByName("QUANTIDADE").AsBCD().ComEscala(0).ParaTexto();
    return R;
  }
  std::string Gravadas(int Item) {
    return Sessao.Valor(
        "select coalesce(list(L, ' '), '') from (select FK_SITUACAOREQUISICAO || ':' || cast(QUANTIDADE as integer)"
        " || ':' || coalesce(FK_OPFISICAESTOQUE, '-') || ':' || DATA as L from CONTROLEREQUISICAO"
        " where FK_ITENSREQUISICAO = " +
        std::to_string(Item) + " order by PK)");
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

}  // namespace

// Item 1's pending 10 wholly delivered by operation 12 (10 in stock): 0
// pending and no new pending line (one appended once the delivery is
// lowered, kept at 0 when it is raised again); item 2, loaded without lines, shows its 5
// pending on a line dated the issue, both saved with database keys.
TEST_F(ControleRequisicaoTela, PendenteTodoAtendidoEItemSemLinhas) {
  NoControle([&](TCadControleRequisicao& T) {
    EXPECT_FALSE(T.PControleRequisicao->Enabled());
    Pesquisa(T);
    ASSERT_TRUE(T.ItensAbertos());
    EXPECT_EQ(T.EDDataEmissao->Text(), "02/03/2026");
    EXPECT_FALSE(T.PSelecao->Enabled());
    VaiAoItem(T, 2);
    EXPECT_EQ(Linhas(T), "1:5");
    EXPECT_EQ(T.Pendente(), TDecimal::DeTexto("5"));
    VaiAoItem(T, 1);
    EXPECT_EQ(T.EDQtdePendente->LeAsBCD(), TDecimal::DeTexto("10"));
    Clica(T, "BtnAlteraControle");
    DigitaNoForm(T, "DbLCBSituacao", "4", "DbENQuantidade");
    EXPECT_FALSE(T.DBLCBOpFiscaEstoque->ReadOnly());
    DigitaNoForm(T, "DbENQuantidade", "10", "DBLCBOpFiscaEstoque");
    DigitaNoForm(T, "DBLCBOpFiscaEstoque", "12", "DbEDData");
    Clica(T, "BtnGravaControle");
    EXPECT_EQ(Linhas(T), "4:10");
    EXPECT_EQ(T.Pendente(), TDecimal());
    // Lowered with no pending line left, the rest appends one; raised again,
    // the pending line holds 0 rather than a stale quantity.
    AlteraLinha(T, "4", "6");
    EXPECT_EQ(Linhas(T), "4:6 1:4");
    VaiALinha(T, 4);
    AlteraLinha(T, "4", "10");
    EXPECT_EQ(Linhas(T), "4:10 1:0");
    Clica(T, "BtnConfirma");
    EXPECT_FALSE(T.ItensAbertos());
    EXPECT_TRUE(T.PSelecao->Enabled());
  });
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});
  // The appended line's key comes from the generator, below the fixture's 61.
  EXPECT_EQ(Gravadas(51), "1:0:-:" + FormatDateTime("yyyy-mm-dd", Date()) + " 4:10:912:2026-03-02");
  EXPECT_EQ(Gravadas(52), "1:5:-:2026-03-02");
  EXPECT_EQ(Sessao.Valor("select count(*) from CONTROLEREQUISICAO where PK is null"), "0");
}

// Part of the pending line delivered appends a pending line of the rest;
// lowering the delivered line raises it; deleting the delivered line gives
// its quantity back; the pending line itself is never deleted.
TEST_F(ControleRequisicaoTela, PendenteMovidoParaSuaLinha) {
  NoControle([&](TCadControleRequisicao& T) {
    Pesquisa(T);
    VaiAoItem(T, 1);
    AlteraLinha(T, "4", "6");
    EXPECT_EQ(Linhas(T), "4:6 1:4");
    EXPECT_EQ(T.Pendente(), TDecimal::DeTexto("4"));
    VaiALinha(T, 4);
    AlteraLinha(T, "4", "3");
    EXPECT_EQ(Linhas(T), "4:3 1:7");
    // 3 delivered + 7 pending: the delivered line may rise to 10 again.
    VaiALinha(T, 4);
    AlteraLinha(T, "4", "10");
    EXPECT_EQ(Linhas(T), "4:10 1:0");
    VaiALinha(T, 4);
    AlteraLinha(T, "4", "3");
    VaiALinha(T, 4);
    Roteiro.Responde("Sim");
    Clica(T, "BtnExclueControle");
    EXPECT_EQ(Linhas(T), "1:10");
    VaiALinha(T, 1);
    Clica(T, "BtnExclueControle");
    EXPECT_EQ(Linhas(T), "1:10");
  });
  EXPECT_EQ(Roteiro.Textos(), (std::vector<std::string>{"Confirma Exclusão ?", "Este Item não pode ser excluido"}));
  EXPECT_EQ(Gravadas(51), "1:10:-:2026-03-02");
}

// More than pending under the stock's situation, a date before the issue
// and an operation on an empty stock are refused; another situation goes
// past the pending quantity and clears the operation chosen before.
TEST_F(ControleRequisicaoTela, RecusasESituacaoSemLimite) {
  NoControle([&](TCadControleRequisicao& T) {
    Pesquisa(T);
    VaiAoItem(T, 1);
    Clica(T, "BtnAlteraControle");
    DigitaNoForm(T, "DbLCBSituacao", "4", "DbENQuantidade");
    DigitaEConfirma(T, "DbENQuantidade", "11");
    EXPECT_EQ(T.ActiveControl(), T.DbENQuantidade);
    DigitaEConfirma(T, "DbENQuantidade", "10");
    EXPECT_NE(T.ActiveControl(), T.DbENQuantidade);
    DigitaEConfirma(T, "DbEDData", "01032026");
    EXPECT_EQ(T.ActiveControl(), T.DbEDData);
    DigitaEConfirma(T, "DbEDData", "02032026");
    EXPECT_EQ(T.cdsControleRequisicao.FieldByName("DATA").AsString(), "02/03/2026");
    DigitaNoForm(T, "DBLCBOpFiscaEstoque", "12", "DbENQuantidade");
    EXPECT_EQ(T.cdsControleRequisicao.FieldByName("FK_OPFISICAESTOQUE").AsInteger(), 912);
    DigitaNoForm(T, "DbLCBSituacao", "2", "DbENQuantidade");
    EXPECT_TRUE(T.cdsControleRequisicao.FieldByName("FK_OPFISICAESTOQUE").IsNull());
    EXPECT_TRUE(T.DBLCBOpFiscaEstoque->ReadOnly());
    DigitaNoForm(T, "DbENQuantidade", "50", "DbEDData");
    Clica(T, "BtnGravaControle");
    // With no pending line, the negative rest gets one.
    EXPECT_EQ(Linhas(T), "2:50 1:-40");
    EXPECT_EQ(T.Pendente(), TDecimal::DeTexto("-40"));
    // P02 has no stock: no operation takes it, whatever the quantity.
    VaiAoItem(T, 2);
    Clica(T, "BtnAlteraControle");
    DigitaNoForm(T, "DbLCBSituacao", "4", "DbENQuantidade");
    DigitaNoForm(T, "DbENQuantidade", "0", "DBLCBOpFiscaEstoque");
    DigitaEConfirma(T, "DBLCBOpFiscaEstoque", "12");
    EXPECT_EQ(T.ActiveControl(), T.DBLCBOpFiscaEstoque);
    Clica(T, "BtnCancelaControle");
    Clica(T, "BtnCancela");
    EXPECT_FALSE(T.ItensAbertos());
  });
  EXPECT_EQ(Roteiro.Textos(),
            (std::vector<std::string>{
                "A Quantidade não deve ser maior que a Quantidade Requisitada",
                "A Data não deve ser inferior a data de Emissão",
                "Saldo do produto em estoque insuficiente para a operação.\rSaldo Atual:            0,000",
            }));
  EXPECT_EQ(Gravadas(51), "1:10:-:2026-03-02");
  EXPECT_EQ(Gravadas(52), "");
}

// A line the database refuses rolls the whole apply back; the form keeps
// its lines to work on, and Esc then leaves them.
TEST_F(ControleRequisicaoTela, ApplyRecusadoDesfazTudoEMantemOForm) {
  NoControle([&](TCadControleRequisicao& T) {
    Pesquisa(T);
    VaiAoItem(T, 1);
    AlteraLinha(T, "4", "7");
    Sessao.Executa({"create exception E_CONTROLE_TESTE 'recusado'",
                    "create trigger T_CONTROLE_TESTE for CONTROLEREQUISICAO before insert as begin"
                    " if (new.QUANTIDADE = 3) then exception E_CONTROLE_TESTE; end"});
    try {
      Clica(T, "BtnConfirma");
    } catch (const std::exception&) {
    }
    EXPECT_TRUE(T.ItensAbertos());
    EXPECT_EQ(Linhas(T), "4:7 1:3");
    DriverControle::Pressiona(Teclas::VK_ESCAPE);
    EXPECT_FALSE(T.ItensAbertos());
  });
  EXPECT_EQ(Gravadas(51), "1:10:-:2026-03-02");
  EXPECT_EQ(Gravadas(52), "");
}
