// The invoicing report selections over the server: the parameter lines and
// titles they hand the report generator, the layouts they offer, their
// required inputs and the billing screen's document kinds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/faturamento/SelRelatoriosNotas.h"
#include "forms/faturamento/SelRelatoriosVendas.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// A report type and one layout (the same code) for each of the screens:
// group 16 (billing), types 128 and 65, group 3 (invoice list), group 23
// (coverage), type 169 (customers without orders), groups 18 and 20 (sales
// statements); type 1602 of group 2 is offered by none. Written over the
// built-in rows of the same keys.
class SelRelatoriosNotas : public ::testing::Test {
protected:
  void SetUp() override {
    for (const auto& [Tipo, Grupo] :
         {std::pair{1601, 16}, std::pair{128, 0}, std::pair{65, 0}, std::pair{301, 3}, std::pair{1602, 2},
          std::pair{2301, 23}, std::pair{169, 0}, std::pair{1801, 18}, std::pair{2001, 20}}) {
      const std::string T = std::to_string(Tipo);
      Sessao.Executa({"update or insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL)"
                      " values (" +
                          T + ", " + (Grupo ? std::to_string(Grupo) : "null") + ", " + T + ", 'TIPO " + T +
                          "', 'select 1 from RDB$DATABASE') matching (PK)",
                      "update or insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO,"
                      " EMITIR132COLUNAS, FLAGSISTEMA, IMPRIMECOMPACTADO, LINHASPORPOLEGADA, PAISAGEM) values (" +
                          T + ", " + T + ", " + T + ", 'LAYOUT " + T + "', 'N', 'N', 'N', 6, 'N') matching (PK)"});
    }
    Sessao.Executa({"insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE) values (41, 1, 41, 'MARIA', 'S')",
                    "insert into VENDEDOR (PK, FK_GRUPOEMPRESAS, CODIGO, NOME) values (51, 1, 12, 'VENDEDOR')",
                    "insert into VENDEDOR (PK, FK_GRUPOEMPRESAS, CODIGO, NOME) values (52, 1, 99, 'ULTIMO')",
                    "insert into TIPOCOMISSAO (PK, CODIGO, DESCRICAO) values (907, 93, 'SOBRE NOTA')"});
  }

  // Whether the box lists the layout of that code.
  static bool Lista(TKvDbLookupComboBox& Caixa, const char* Codigo) {
    Caixa.AtribuiText(Codigo);
    Caixa.ValidaConteudo();
    return !Caixa.Dados().IsEmpty() && Caixa.Dados().FieldByName("CODIGO").AsString() == Codigo;
  }

  // The call recorded: layout key, title and lines; "nenhuma" when the print stopped.
  struct TChamada {
    int Layout = -1;
    std::string Titulo = "nenhuma";
    std::vector<std::string> Linhas;
  };
  static TChamada Imprime(TSelRelatorioNotas& F) {
    TChamada C;
    F.Imprime = [&C](TComponent*, int L, const std::string& T, const std::vector<std::string>& P) {
      C = {L, T, P};
    };
    F.BtnImprime->Click();
    return C;
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

TEST_F(SelRelatoriosNotas, LinhasETitulos) {
  {
    SCOPED_TRACE("faturamento");
    TSelRelatorioFaturamento F(nullptr);
    F.AplicaDireitos();
    F.DBLCCliente->AtribuiText("41");
    F.DBLCVendedor->AtribuiText("12");
    F.EDInicial->SetText("01/03/2026");
    F.CKCupom->SetChecked(false);
    F.DBLCConfiguracao->AtribuiText("1601");
    const TChamada C = Imprime(F);
    EXPECT_EQ(C.Layout, 1601);
    EXPECT_EQ(C.Titulo, "Faturamento por Produtos de 01/03/2026 a   /  /    ");
    EXPECT_EQ(C.Linhas, (std::vector<std::string>{"iFK_Empresas=1", "iFk_Entidades=41", "iFK_SerieNota=0",
                                                  "iFk_OpNotaFiscal=0", "iFK_GrupoClientes=0", "iFK_Marcas=0",
                                                  "iFK_GrupoProdutos=0", "iFK_GradeProduto=0", "iFK_Vendedor=51",
                                                  "dInicial='01.03.2026'", "dFinal='30.12.1899'", "sNF='S'",
                                                  "sNFs='S'", "sCupom='N'", "sDevolucaoVenda='S'"}));
  }
  {
    SCOPED_TRACE("produtos x clientes");
    TSelRelFaturamentoProdutosXClientes F(nullptr);
    F.AplicaDireitos();
    F.EDInicial->SetText("01/03/2026");
    F.EDFinal->SetText("31/03/2026");
    F.CKConsolidado->SetChecked(true);
    F.DBLCConfiguracao->AtribuiText("128");
    const TChamada C = Imprime(F);
    EXPECT_EQ(C.Layout, 128);
    EXPECT_EQ(C.Titulo, "Faturamento de Produtos X Clientes - 01/03/2026 a 31/03/2026");
    EXPECT_EQ(C.Linhas, (std::vector<std::string>{"iFK_Empresas=1", "iFK_GrupoEmpresas=1", "sConsolidado='S'",
                                                  "dEmissaoInicial='01.03.2026'", "dEmissaoFinal='31.03.2026'",
                                                  "iFK_Nota=0", "iFK_SerieNota=0", "iFk_OpNotaFiscal=0",
                                                  "iFk_Entidades=0", "iFK_Vendedor=0", "iFK_GradeProduto=0"}));
  }
  // Typed seller codes as whole numbers, the commission type's code.
  const struct {
    const char *Inicial, *Final;
    const char *LinhaInicial, *LinhaFinal;
  } Vendedores[] = {{"12", "99", "iVendInicial=12", "iVendFinal=99"}, {"99", "12", "iVendInicial=99", "iVendFinal=12"}};
  for (const auto& V : Vendedores) {
    SCOPED_TRACE(std::string("comissão ") + V.Inicial);
    TSelRelComissaoSobreNotas F(nullptr);
    F.DBLCVendedorInicial->AtribuiText(V.Inicial);
    F.DBLCVendedorFinal->AtribuiText(V.Final);
    F.DBLCTipoComissao->AtribuiText("93");
    F.EDFinal->SetText("31/03/2026");
    F.DBLCConfiguracao->AtribuiText("65");
    const TChamada C = Imprime(F);
    EXPECT_EQ(C.Layout, 65);
    EXPECT_EQ(C.Titulo, "Comissão sobre Nota Fiscal   /  /     a 31/03/2026");
    EXPECT_EQ(C.Linhas, (std::vector<std::string>{"iFK_Empresas=1", "iFK_GrupoEmpresas=1", V.LinhaInicial,
                                                  V.LinhaFinal, "dEmissaoInicial='30.12.1899'",
                                                  "dEmissaoFinal='31.03.2026'", "iFK_TipoCOmissao=93",
                                                  "sConsolidado='N'"}));
  }
  {
    SCOPED_TRACE("notas de saída");
    TSelRelatorioNotasSaida F(nullptr, false);
    EXPECT_EQ(F.Caption(), "Seleção para relatório de Notas de Saída");
    F.DBLCCliente->AtribuiText("41");
    F.DBLCConfiguracao->AtribuiText("301");
    const TChamada C = Imprime(F);
    EXPECT_EQ(C.Layout, 301);
    EXPECT_EQ(C.Titulo, "Relação de Notas de Saida de   /  /     a   /  /    ");
    EXPECT_EQ(C.Linhas, (std::vector<std::string>{"iFK_Empresas=1", "iFK_GrupoEmpresas=1", "sConsolidado='N'",
                                                  "dEmissaoInicial='30.12.1899'", "dEmissaoFinal='30.12.1899'",
                                                  "iFK_Nota=0", "iFK_SerieNota=0", "iFk_OpNotaFiscal=0",
                                                  "iFk_Entidades=41", "iFK_Vendedor=0", "iFK_GradeProduto=0",
                                                  "iFk_TabelaPrecoVenda=0"}));
    EXPECT_FALSE(F.Exportacao);
  }
  TSelRelatorioNotasSaida Exporta(nullptr, true);
  EXPECT_EQ(Exporta.Caption(), "Seleção de Notas de Saida para Exportação");
  EXPECT_EQ(Exporta.BtnImprime->Caption(), "&Exporta");
  EXPECT_TRUE(Exporta.Exportacao);
  EXPECT_TRUE(Roteiro.Textos().empty()) << Roteiro.Textos().front();
}

TEST_F(SelRelatoriosNotas, SemTipoDeDocumentoRecusa) {
  TSelRelatorioFaturamento F(nullptr);
  F.DBLCConfiguracao->AtribuiText("1601");
  for (TKvCheckBox* C : {F.CKNF, F.CKNFServico, F.CKCupom}) C->SetChecked(false);
  EXPECT_TRUE(F.CKDevolucaoVenda->Checked());
  EXPECT_EQ(Imprime(F).Titulo, "nenhuma");
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Nenhum Tipo de Documento selecionado."});
  EXPECT_EQ(F.ActiveControl(), F.CKNF);
  F.CKNFServico->SetChecked(true);
  EXPECT_EQ(Imprime(F).Layout, 1601);
}

// The layout box lists only the layouts of the screen's type or group; a
// print without a layout, or without a required date, stops at that input.
TEST_F(SelRelatoriosNotas, LayoutEDatasObrigatorios) {
  TSelRelFaturamentoProdutosXClientes F(nullptr);
  EXPECT_FALSE(Lista(*F.DBLCConfiguracao, "1601"));
  EXPECT_TRUE(Lista(*F.DBLCConfiguracao, "128"));
  EXPECT_EQ(Imprime(F).Titulo, "nenhuma");
  EXPECT_EQ(F.ActiveControl(), F.EDInicial);
  F.EDInicial->SetText("01/03/2026");
  F.EDFinal->SetText("31/03/2026");
  F.DBLCConfiguracao->AtribuiText("");
  EXPECT_EQ(Imprime(F).Titulo, "nenhuma");
  EXPECT_EQ(F.ActiveControl(), F.DBLCConfiguracao);

  TSelRelatorioFaturamento G(nullptr);
  EXPECT_FALSE(Lista(*G.DBLCConfiguracao, "301"));
  EXPECT_FALSE(Lista(*G.DBLCConfiguracao, "1602"));
  EXPECT_TRUE(Lista(*G.DBLCConfiguracao, "1601"));
}

TEST_F(SelRelatoriosNotas, AnaliseDeVendas) {
  {
    SCOPED_TRACE("positivação");
    TSelRelPositivacaoClientes F(nullptr);
    F.AplicaDireitos();
    F.EDInicial->SetText("01/03/2026");
    F.EDFinal->SetText("31/03/2026");
    F.DBLCCliente->AtribuiText("41");
    F.DBLCVendedor->AtribuiText("12");
    F.CKConsolidado->SetChecked(true);
    F.DBLCConfiguracao->AtribuiText("2301");
    const TChamada C = Imprime(F);
    EXPECT_EQ(C.Layout, 2301);
    EXPECT_EQ(C.Titulo, "Positivação de Clientes por Produtos - 01/03/2026 a 31/03/2026");
    EXPECT_EQ(C.Linhas, (std::vector<std::string>{"iFK_Empresas=1", "iFK_GrupoEmpresas=1",
                                                  "dEmissaoInicial='01.03.2026'", "dEmissaoFinal='31.03.2026'",
                                                  "iFK_Entidades=41", "iFK_Vendedor=51", "iFK_OpNotaFiscal=0",
                                                  "iFK_GradeProduto=0", "sConsolidado='S'", "iFK_GrupoClientes=0",
                                                  "iFK_Marcas=0", "iFK_GrupoProdutos=0"}));
  }
  {
    SCOPED_TRACE("clientes sem pedido");
    TSelRelClientesSemPedidoPeriodo F(nullptr);
    F.DBLCConfiguracao->AtribuiText("169");
    EXPECT_EQ(Imprime(F).Titulo, "nenhuma");
    EXPECT_EQ(F.ActiveControl(), F.EDInicial);
    F.EDInicial->SetText("01/03/2026");
    F.RGSituacao->AtribuiItemIndex(1);
    const TChamada C = Imprime(F);
    EXPECT_EQ(C.Titulo, "Clientes sem Pedido desde 01/03/2026 - Todas as Situações");
    EXPECT_EQ(C.Linhas, (std::vector<std::string>{"iFK_Empresas=1", "iFK_GrupoEmpresas=1", "dInicial='01.03.2026'",
                                                  "iFK_Entidades=0", "iFK_GrupoEntidades=0", "iFK_TipoConceito=0",
                                                  "iFK_Vendedor=0", "sTodasSituacoes='S'"}));
    F.RGSituacao->AtribuiItemIndex(0);
    EXPECT_EQ(Imprime(F).Linhas.back(), "sTodasSituacoes='N'");
  }
  {
    SCOPED_TRACE("demonstrativo de notas");
    TSelRelDemonstrativoDeVendas F(nullptr, "N");
    EXPECT_FALSE(Lista(*F.DBLCConfiguracao, "1801"));
    EXPECT_TRUE(Lista(*F.DBLCConfiguracao, "2001"));
    F.DBLCTipoComissao->AtribuiText("93");
    F.EDInicial->SetText("01/03/2026");
    F.EDFinal->SetText("31/03/2026");
    const TChamada C = Imprime(F);
    EXPECT_EQ(C.Layout, 2001);
    EXPECT_EQ(C.Titulo, "Demonstrativo de Vendas - Notas - 01/03/2026 a 31/03/2026");
    EXPECT_EQ(C.Linhas, (std::vector<std::string>{"iFK_Empresas=1", "iFK_GrupoEmpresas=1", "iFK_Vendedor=0",
                                                  "dInicial='01.03.2026'", "dFinal='31.03.2026'",
                                                  "iFK_TipoComissao=93"}));
  }
}

}  // namespace
