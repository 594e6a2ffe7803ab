// The pre-invoice register over a real database, driven through its
// controls: two services typed with their withholdings worked by hand, the
// customer's kind and regime changing them, the last item deleted leaving
// nothing withheld, and a number already used refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/DMKovraLoja.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Customers 10 (company), 11 (individual), 12 (company in the simplified
// regime); operation 21: ISS 5 % only shown, INSS 10 %, IR 1 %, PIS 0,65 %,
// COFINS 3 %, CSLL 1 %; service CONSULT (variant 61); pre-invoice 12 typed.
const std::vector<std::string> PreNotaTelaBase{
    "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE, PESSOAJURIDICA, SIMPLESNACIONAL)"
    " values (10, 1, 10, 'ENGENHARIA', 'S', 'S', 'N')",
    "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE, PESSOAJURIDICA, SIMPLESNACIONAL)"
    " values (11, 1, 11, 'JOSE', 'S', 'N', 'N')",
    "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE, PESSOAJURIDICA, SIMPLESNACIONAL)"
    " values (12, 1, 12, 'PEQUENA', 'S', 'S', 'S')",
    "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
    " PERCENTUALISS, RETEMISS, PERCENTUALINSS, PERCENTUALIR, PERCENTUALPIS, PERCENTUALCOFINS, PERCENTUALCSLL)"
    " values (21, 21, 'SERVICOS', 'S', 2, 1, 5, 'N', 10, 1, 0.65, 3, 1)",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_TIPOPRODUTO)"
    " values (60, 1, 'CONSULT', 'CONSULTORIA', 'S', 10)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (61, 60, 'CONSULT', 'CONSULTORIA GERAL', 'CONSULTORIA', 'S')",
    "insert into PRENOTA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, CODIGO, DATA, CANCELADO)"
    " values (70, 1, 10, 21, 12, '2026-03-02', 'N')",
    "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, EDITAQUANTIDADEITEM, CASASDECIMAISVALORES,"
    " CASASDECIMAISQTDESAIDA) values (1, 1, 'S', 2, 2) matching (FK_EMPRESAS)",
    "update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS, EDITADATAEMISSAONF) values (1, 1, 'S')"
    " matching (FK_EMPRESAS)"};

class CadPreNotaTela : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(PreNotaTelaBase);
    RecarregaConfiguracaoLoja();
  }
  void Abre(int Chave) {
    Tela.reset(TelaDaClasse("TCadPreNota").Fabrica(nullptr));
    ASSERT_TRUE(Tela->Abre(Chave));
    Tela->Show();
  }
  void Clica(const std::string& Nome) {
    auto& B = ControleDoForm(*Tela, Nome);
    ASSERT_TRUE(B.Enabled()) << Nome;
    TDriverSemJanela::Clica(B);
  }
  void Item(const char* Quantidade, const char* Unitario) {
    TKvToolBarDetalhe& Barra = *Tela->Detalhe("ItensPreNota")->Barra;
    if (!Barra.EditandoItem()) Clica("BtnInclueItensPreNota");
    ASSERT_TRUE(Barra.EditandoItem()) << (Roteiro.Textos().empty() ? "" : Roteiro.Textos().back());
    DigitaNoForm(*Tela, "DbLCBCodProduto", "CONSULT", "DBECDescricaoProduto");
    DigitaNoForm(*Tela, "DBECDescricaoProduto", "CONSULTORIA DE MARCO", "DbENQuantidadeItem");
    DigitaNoForm(*Tela, "DbENQuantidadeItem", Quantidade, "DbENValorUnitario");
    DigitaNoForm(*Tela, "DbENValorUnitario", Unitario, "DBENValorTotal");
    Clica("BtnGravaItensPreNota");
  }
  // The next item the items' toolbar started left, as a user leaves it.
  void FechaItem() {
    if (Tela->Detalhe("ItensPreNota")->Barra->EditandoItem()) Clica("BtnCancelaItensPreNota");
  }
  // Service, ISS, INSS, IR, PIS, COFINS, CSLL, PIS+COFINS+CSLL, total.
  std::vector<std::string> Totais() {
    std::vector<std::string> V;
    for (const char* C : {"VALORSERVICO", "VALORISS", "VALORINSS", "VALORIR", "VALORPIS", "VALORCOFINS", "VALORCSLL",
                          "VALOROUTROSIMP", "VALORTOTAL"})
      V.push_back(Tela->DataSet().FieldByName(C).AsBCD().ParaTexto());
    return V;
  }
  // A new pre-invoice of the customer with 2 × 300,00 and 1 × 450,00: S = 1.050,00.
  void NovaComDoisServicos(const char* Cliente, const char* Codigo = "13") {
    Abre(0);
    Clica("BtnInclue");
    DigitaNoForm(*Tela, "DBEDCODIGO", Codigo, "DBEDDATA");
    DigitaNoForm(*Tela, "DBEDDATA", "02/03/2026", "DbLCBCliente");
    DigitaNoForm(*Tela, "DbLCBCliente", Cliente, "DbLCBOpNotaFiscal");
    DigitaNoForm(*Tela, "DbLCBOpNotaFiscal", "21", "DBEDPERCENTUALISS");
    DigitaNoForm(*Tela, "DBEDPERCENTUALISS", "5", "DBEDPERCENTUALDESCONTO");
    Item("2", "300");
    Item("1", "450");
  }

  explicit CadPreNotaTela(TTransporte Transporte = TTransporte::Padrao) : Sessao("ADMINISTRADOR", Transporte) {}

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  std::unique_ptr<TTelaGenerica> Tela;
};

// S = 1.050,00; ISS 5 % = 52,50 only shown; for a company customer INSS
// 10 % = 105,00, IR 1 % = 10,50, PIS 0,65 % = 6,825 → 6,83, COFINS 3 % =
// 31,50, CSLL 1 % = 10,50 (together 48,83, above 10,00: kept); total
// 1.050,00 − 105,00 − 10,50 − 48,83 = 885,67. An individual withholds
// nothing; the simplified regime no PIS, COFINS, CSLL: 1.050 − 105 − 10,50 = 934,50.
TEST_F(CadPreNotaTela, RetencoesPorCliente) {
  struct TCaso {
    const char* Cliente;
    std::vector<std::string> Totais;
  };
  const TCaso Casos[] = {
      {"10", {"1050.00", "52.50", "105.00", "10.50", "6.83", "31.50", "10.50", "48.83", "885.67"}},
      {"11", {"1050.00", "52.50", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "1050.00"}},
      {"12", {"1050.00", "52.50", "105.00", "10.50", "0.00", "0.00", "0.00", "0.00", "934.50"}},
  };
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Cliente);
    NovaComDoisServicos(C.Cliente);
    EXPECT_EQ(Totais(), C.Totais);
    Roteiro.Responde("Sim");
    Clica("BtnCancela");
  }
}

// Saved with its items; the last item deleted leaves every value 0.
TEST_F(CadPreNotaTela, GravadaEItensExcluidos) {
  NovaComDoisServicos("10");
  Clica("BtnGrava");
  EXPECT_EQ(Sessao.Linhas("select CODIGO, FK_ENTIDADES, FK_OPNOTAFISCAL, VALORSERVICO, VALORINSS, VALORTOTAL"
                          " from PRENOTA where CODIGO = 13"),
            (TLinhas{{"13", "10", "21", "1050.00", "105.00", "885.67"}}));
  EXPECT_EQ(Sessao.Linhas("select I.CODIGOITEM, I.QUANTIDADE, I.VALORUNITARIO, I.VALORTOTAL from ITENSPRENOTA I"
                          " join PRENOTA P on P.PK = I.FK_PRENOTA where P.CODIGO = 13 order by I.CODIGOITEM"),
            (TLinhas{{"1", "2.000000", "300.000000", "600.00"}, {"2", "1.000000", "450.000000", "450.00"}}));
  Abre(std::stoi(Sessao.Valor("select PK from PRENOTA where CODIGO = 13")));
  Clica("BtnAltera");
  for (int K = 0; K < 2; ++K) {
    Roteiro.Responde("Sim");
    Clica("BtnExclueItensPreNota");
  }
  EXPECT_EQ(Totais(),
            (std::vector<std::string>{"0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}));
}

// 10 % off S = 1.050,00: discount 105,00 and the total 885,67 − 105,00 = 780,67.
TEST_F(CadPreNotaTela, DescontoPercentual) {
  NovaComDoisServicos("10");
  DigitaNoForm(*Tela, "DBEDPERCENTUALDESCONTO", "10", "DBEDVALORDESCONTO");
  EXPECT_EQ(Tela->DataSet().FieldByName("VALORDESCONTO").AsBCD().ParaTexto(), "105.00");
  EXPECT_EQ(Tela->DataSet().FieldByName("VALORTOTAL").AsBCD().ParaTexto(), "780.67");
}

// A new pre-invoice takes the company's service operation and its ISS rate;
// another operation brings its own rate.
TEST_F(CadPreNotaTela, OperacaoDaEmpresa) {
  Sessao.Executa(
      {"insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA,"
       " FK_GRUPOEMPRESAS, PERCENTUALISS, RETEMISS) values (22, 22, 'OUTRA', 'S', 2, 1, 2.5, 'N')",
       "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, FK_OPNOTAFISCALSERVICO)"
       " values (1, 1, 21) matching (FK_EMPRESAS)"});
  RecarregaConfiguracaoLoja();
  Abre(0);
  Clica("BtnInclue");
  EXPECT_EQ(Tela->DataSet().FieldByName("FK_OPNOTAFISCAL").AsInteger(), 21);
  EXPECT_EQ(Tela->DataSet().FieldByName("PERCENTUALISS").AsBCD().ParaTexto(), "5.00");
  DigitaNoForm(*Tela, "DbLCBOpNotaFiscal", "22", "DBEDPERCENTUALISS");
  EXPECT_EQ(Tela->DataSet().FieldByName("PERCENTUALISS").AsBCD().ParaTexto(), "2.50");
  // The next one, after one saved, takes them again.
  Roteiro.Responde("Sim");
  Clica("BtnCancela");
  Clica("BtnInclue");
  EXPECT_EQ(Tela->DataSet().FieldByName("PERCENTUALISS").AsBCD().ParaTexto(), "5.00");
  DigitaNoForm(*Tela, "DBEDCODIGO", "13", "DbLCBCliente");
  DigitaNoForm(*Tela, "DbLCBCliente", "11", "DbLCBOpNotaFiscal");
  Item("1", "100");
  FechaItem();
  Clica("BtnGrava");
  ASSERT_EQ(Sessao.Valor("select PERCENTUALISS from PRENOTA where CODIGO = 13"), "5.00");
  if (Tela->Barra().Modo() != 1) Clica("BtnInclue");
  EXPECT_EQ(Tela->DataSet().FieldByName("PERCENTUALISS").AsBCD().ParaTexto(), "5.00");
}

// A number already used is refused with its message; the number of another
// company's pre-invoice is not.
TEST_F(CadPreNotaTela, NumeroJaLancado) {
  NovaComDoisServicos("10", "12");
  Clica("BtnGrava");
  ASSERT_FALSE(Roteiro.Textos().empty());
  EXPECT_EQ(Roteiro.Textos().back(), "Pré Nota já lançada.");
  EXPECT_EQ(Sessao.Valor("select count(*) from PRENOTA"), "1");
  Roteiro.Responde("Sim");
  Clica("BtnCancela");
  Sessao.Executa({"update or insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'FILIAL', 1)",
                  "insert into PRENOTA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DATA, CANCELADO)"
                  " values (71, 2, 10, 13, '2026-03-02', 'N')"});
  const size_t Antes = Roteiro.Textos().size();
  NovaComDoisServicos("10", "13");
  Clica("BtnGrava");
  EXPECT_EQ(Roteiro.Textos().size(), Antes);
  EXPECT_EQ(Sessao.Valor("select count(*) from PRENOTA where CODIGO = 13"), "2");
}

// An item billed from contract 80's item opens that contract; an item typed
// by hand opens the contract register with key 0.
TEST_F(CadPreNotaTela, ContratoDoItem) {
  Sessao.Executa({"insert into CONTRATOS (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO) values (80, 1, 10, 8)",
                  "insert into ITENSCONTRATO (PK, FK_CONTRATOS) values (800, 80)",
                  "insert into ITENSPRENOTA (PK, FK_PRENOTA, FK_GRADEPRODUTOS, FK_ITENSCONTRATO, CODIGOITEM)"
                  " values (700, 70, 61, 800, 1)",
                  "insert into ITENSPRENOTA (PK, FK_PRENOTA, FK_GRADEPRODUTOS, CODIGOITEM) values (701, 70, 61, 2)"});
  std::vector<int> Chaves;
  DefineAberturaRotinas([&Chaves](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>& Valores) {
    if (Rotina == "AbreCadContratos" && !Valores.empty()) Chaves.push_back(std::get<int>(Valores[0]));
    return 0;
  });
  Abre(70);
  EXPECT_EQ(Tela->Detalhe("ItensPreNota")->DataSet.FieldByName("CODIGOCONTRATO").AsString(), "8");
  Clica("BtnIr");
  Tela->Detalhe("ItensPreNota")->DataSet.Next();
  Clica("BtnIr");
  DefineAberturaRotinas(nullptr);
  EXPECT_EQ(Chaves, (std::vector<int>{80, 0}));
}

// The toolbar's print opens the pre-invoice's printing with its key.
TEST_F(CadPreNotaTela, ImprimeAPreNota) {
  std::vector<std::pair<std::string, int>> Abertas;
  DefineAberturaRotinas([&Abertas](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>& Valores) {
    Abertas.emplace_back(Rotina, Valores.empty() ? 0 : std::get<int>(Valores[0]));
    return 0;
  });
  Abre(70);
  Clica("BtnImprime");
  DefineAberturaRotinas(nullptr);
  EXPECT_EQ(Abertas, (std::vector<std::pair<std::string, int>>{{"AbreSelEmissaoPreNota", 70}}));
}

// Operation 21 raises receivables; terms 30 pay in three thirds at 30, 60
// and 90 days; titles numbered in 6 digits; classes 73 and 74 for the apportionments.
void TituloPreNotaBase(TSessaoTelas& Sessao) {
  Sessao.Executa(
      {"update OPNOTAFISCAL set GERAFINANCEIRO = 'S', PARCELAMENTOOBRIGATORIO = 'N' where PK = 21",
       "insert into CONDICAOPAGAMENTO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, UTILIZATITULOSRECEBER, NUMEROPARCELAS,"
       " PARCELAMENTO, FK_TIPOPAGAMENTORECEBIMENTO) values (30, 1, 30, '30/60/90', 'S', 3,"
       " '30-33,333333;60-33,333333;90-33,333334;', 6)",
       "update or insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA, TAMANHONUMEROTITULO) values (1, 6)"
       " matching (FK_EMPRESA)",
       "insert into CLASSFINANCEIRA (PK, FK_GRUPOEMPRESAS, CODIGOCLASSIFICACAO, DESCRICAO)"
       " values (73, 1, '0102003', 'SERVICOS')",
       "insert into CLASSFINANCEIRA (PK, FK_GRUPOEMPRESAS, CODIGOCLASSIFICACAO, DESCRICAO)"
       " values (74, 1, '0102004', 'LOCACOES')"});
  RecarregaConfiguracaoLoja();
}

class CadPreNotaTitulo : public CadPreNotaTela {
protected:
  explicit CadPreNotaTitulo(TTransporte Transporte = TTransporte::Padrao) : CadPreNotaTela(Transporte) {}
  void SetUp() override {
    CadPreNotaTela::SetUp();
    TituloPreNotaBase(Sessao);
  }
  void Mostra(const char* Aba) {
    auto* Pagina = TDriverSemJanela::Procura<TTabSheet>(*Tela, Aba);
    ASSERT_NE(Pagina, nullptr) << Aba;
    Pagina->PageControl()->SetActivePage(Pagina);
  }
  TKvClientDataSet& Titulo() { return Tela->Linha("TitulosReceber")->DataSet; }
  std::vector<std::string> Parcelas(const char* Campo = "VALORPARCELA") {
    std::vector<std::string> V;
    TKvClientDataSet& P = Tela->Detalhe("ParcelasReceber")->DataSet;
    for (P.First(); !P.Eof(); P.Next()) {
      const TField& F = P.FieldByName(Campo);
      V.push_back(std::string(Campo) == "VALORPARCELA" ? F.AsBCD().ComEscala(2).ParaTexto() : F.AsString());
    }
    return V;
  }
  // A new pre-invoice of the individual customer 11 with one service of
  // Valor: nothing withheld, its total Valor; the terms 30 typed.
  void NovaComCondicao(const char* Valor) {
    Abre(0);
    Clica("BtnInclue");
    DigitaNoForm(*Tela, "DBEDCODIGO", "13", "DBEDDATA");
    DigitaNoForm(*Tela, "DBEDDATA", "02/03/2026", "DbLCBCliente");
    DigitaNoForm(*Tela, "DbLCBCliente", "11", "DbLCBOpNotaFiscal");
    DigitaNoForm(*Tela, "DbLCBOpNotaFiscal", "21", "DBEDPERCENTUALISS");
    Item("1", Valor);
    Mostra("TSFinanceiro");
    DigitaNoForm(*Tela, "DbLCBCondicaoPagamento", "30", "DbECHistorico");
  }
  // A line of the class on the class page, its percentage or value typed.
  void LinhaClasse(const char* Classe, const char* Edit, const char* Texto) {
    Mostra("TSApropClassFinanceira");
    if (!Tela->Detalhe("ApropriacaoClassFinanceira")->Barra->EditandoItem())
      Clica("BtnInclueApropriacaoClassFinanceira");
    DigitaNoForm(*Tela, "DBLCFK_CLASSFINANCEIRAApropriacaoClassFinanceira", Classe,
                 "DBEDPERCENTUALApropriacaoClassFinanceira");
    DigitaNoForm(*Tela, Edit, Texto, "DBLCFK_CLASSFINANCEIRAApropriacaoClassFinanceira");
    Clica("BtnGravaApropriacaoClassFinanceira");
  }
};

// S = 1.050,00 of the individual customer, nothing withheld: the terms make
// three installments of 1.050,00 x 33,333333 % = 349,9999965 -> 350,00 and
// the rest 350,00, document 000013. A service of 100,00 more: 1.150,00,
// each installment x 1.150 / 1.050: 383,333... -> 383,33, 383,33 and the rest
// 383,34, still three, on the same dates. Saved as such.
TEST_F(CadPreNotaTitulo, TituloSegueOTotal) {
  NovaComDoisServicos("11");
  Mostra("TSFinanceiro");
  DigitaNoForm(*Tela, "DbLCBCondicaoPagamento", "30", "DbECHistorico");
  ASSERT_EQ(Parcelas(), (std::vector<std::string>{"350.00", "350.00", "350.00"}));
  EXPECT_EQ(Titulo().FieldByName("VALORTOTAL").AsBCD().ParaTexto(), "1050.00");
  EXPECT_EQ(Titulo().FieldByName("DOCUMENTO").AsString(), "000013");
  const std::vector<std::string> Vencimentos = Parcelas("DATAVENCIMENTO");
  Mostra("TSItens");
  Item("1", "100");
  FechaItem();
  EXPECT_EQ(Tela->DataSet().FieldByName("VALORTOTAL").AsBCD().ParaTexto(), "1150.00");
  EXPECT_EQ(Parcelas(), (std::vector<std::string>{"383.33", "383.33", "383.34"}));
  EXPECT_EQ(Parcelas("DATAVENCIMENTO"), Vencimentos);
  EXPECT_EQ(Titulo().FieldByName("QUANTIDADEPARCELAS").AsInteger(), 3);
  Clica("BtnGrava");
  EXPECT_EQ(Sessao.Linhas("select T.VALORORIGINAL, T.VALORTOTAL, T.QUANTIDADEPARCELAS, T.DOCUMENTO, T.DESCRICAOHISTORICO,"
                          " T.FK_ENTIDADES, T.PAGARRECEBER, (select sum(X.VALORPARCELA) from PARCPAGARRECEBER X"
                          " where X.FK_TITULOPAGARRECEBER = T.PK) from TITULOPAGARRECEBER T"
                          " join PRENOTA P on P.PK = T.FK_PRENOTA where P.CODIGO = 13"),
            (TLinhas{{"1150.00", "1150.00", "3", "000013", "TITULO A RECEBER PRE NOTA 13", "11", "R", "1150.00"}}));
  EXPECT_EQ(Sessao.Linhas("select X.DOCUMENTOPARCELA, X.VALORPARCELA from PARCPAGARRECEBER X"
                          " join TITULOPAGARRECEBER T on T.PK = X.FK_TITULOPAGARRECEBER"
                          " join PRENOTA P on P.PK = T.FK_PRENOTA where P.CODIGO = 13 order by X.NUMERODAPARCELA"),
            (TLinhas{{"000013-1/3", "383.33"}, {"000013-2/3", "383.33"}, {"000013-3/3", "383.34"}}));
}

// Two pre-invoices typed one after the other on one register, each with its
// title: the second's new record never takes the first one's title away.
TEST_F(CadPreNotaTitulo, SegundaPreNotaMantemOTituloDaPrimeira) {
  NovaComCondicao("100");
  Clica("BtnGrava");
  const std::string Primeira = "select T.VALORTOTAL from TITULOPAGARRECEBER T join PRENOTA P on P.PK = T.FK_PRENOTA"
                               " where P.CODIGO = 13";
  ASSERT_EQ(Sessao.Linhas(Primeira), (TLinhas{{"100.00"}}));
  // The batch insertion has opened the next pre-invoice.
  if (!Tela->DataSet().EmEdicao()) Clica("BtnInclue");
  DigitaNoForm(*Tela, "DBEDCODIGO", "14", "DBEDDATA");
  DigitaNoForm(*Tela, "DBEDDATA", "02/03/2026", "DbLCBCliente");
  DigitaNoForm(*Tela, "DbLCBCliente", "11", "DbLCBOpNotaFiscal");
  DigitaNoForm(*Tela, "DbLCBOpNotaFiscal", "21", "DBEDPERCENTUALISS");
  Item("1", "200");
  Mostra("TSFinanceiro");
  DigitaNoForm(*Tela, "DbLCBCondicaoPagamento", "30", "DbECHistorico");
  Clica("BtnGrava");
  EXPECT_EQ(Sessao.Linhas("select P.CODIGO, T.VALORTOTAL, (select sum(X.VALORPARCELA) from PARCPAGARRECEBER X"
                          " where X.FK_TITULOPAGARRECEBER = T.PK) from PRENOTA P"
                          " left join TITULOPAGARRECEBER T on T.FK_PRENOTA = P.PK where P.CODIGO in (13, 14)"
                          " order by P.CODIGO"),
            (TLinhas{{"13", "100.00", "100.00"}, {"14", "200.00", "200.00"}}));
}

// A title of 100,00 saved refused by its apportionments: a class line of
// 99,99 by the class total's message; no area line where areas are required
// by that message.
TEST_F(CadPreNotaTitulo, ApropriacoesQueNaoFecham) {
  struct TCaso {
    const char* Configuracao;
    const char* Valor;  // of the one class line; none: no line
    const char* Mensagem;
  };
  const TCaso Casos[] = {
      {"update CONFIGURACAOFINANCEIRO set UTILIZACLASSFINANCEIRA = 'S'", "99,99",
       "Total de Apropriações em Classificações Financeiras diferente do valor do Título"},
      {"update CONFIGURACAOFINANCEIRO set UTILIZARATEIOAREAS = 'S', APROPAREAOBRIGATORIO = 'S'", nullptr,
       "Apropriações em Áreas obrigatórias"},
  };
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Mensagem);
    Sessao.Executa({C.Configuracao});
    RecarregaConfiguracaoLoja();
    NovaComCondicao("100");
    ASSERT_EQ(Titulo().FieldByName("VALORTOTAL").AsBCD().ParaTexto(), "100.00");
    if (C.Valor) LinhaClasse("0102003", "DBEDVALORApropriacaoClassFinanceira", C.Valor);
    if (Tela->Detalhe("ApropriacaoClassFinanceira")->Barra->EditandoItem())
      Clica("BtnCancelaApropriacaoClassFinanceira");
    const size_t Antes = Roteiro.Textos().size();
    Clica("BtnGrava");
    const std::vector<std::string> Textos = Roteiro.Textos();
    EXPECT_EQ(std::vector<std::string>(Textos.begin() + static_cast<long>(Antes), Textos.end()),
              std::vector<std::string>{C.Mensagem});
    EXPECT_EQ(Sessao.Valor("select count(*) from PRENOTA where CODIGO = 13"), "0");
    Roteiro.Responde("Sim");
    Clica("BtnCancela");
    Sessao.Executa({"update CONFIGURACAOFINANCEIRO set UTILIZACLASSFINANCEIRA = 'N', UTILIZARATEIOAREAS = 'N',"
                    " APROPAREAOBRIGATORIO = 'N'"});
  }
}

// The register's refusals: an operation that requires installments saves
// nothing without them; one that does not, or one that raises no
// receivables, saves the pre-invoice without a title.
TEST_F(CadPreNotaTitulo, SemParcelamento) {
  struct TCaso {
    const char* GeraFinanceiro;
    const char* Obrigatorio;
    bool Condicao;
    const char* Mensagem;
    const char* PreNotas;
  };
  const TCaso Casos[] = {
      {"S", "S", false, "Não foi defindo o parcelamento dos títulos.", "0"},
      {"S", "N", false, nullptr, "1"},
      {"N", "N", true, nullptr, "1"},
  };
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(std::string(C.GeraFinanceiro) + C.Obrigatorio);
    Sessao.Executa({"delete from PRENOTA where CODIGO = 13",
                    std::string("update OPNOTAFISCAL set GERAFINANCEIRO = '") + C.GeraFinanceiro +
                        "', PARCELAMENTOOBRIGATORIO = '" + C.Obrigatorio + "' where PK = 21"});
    const size_t Antes = Roteiro.Textos().size();
    NovaComDoisServicos("11");
    if (C.Condicao) {
      Mostra("TSFinanceiro");
      DigitaNoForm(*Tela, "DbLCBCondicaoPagamento", "30", "DbECHistorico");
      EXPECT_TRUE(Titulo().IsEmpty());
    }
    Clica("BtnGrava");
    const std::vector<std::string> Textos = Roteiro.Textos();
    EXPECT_EQ(std::vector<std::string>(Textos.begin() + static_cast<long>(Antes), Textos.end()),
              C.Mensagem ? std::vector<std::string>{C.Mensagem} : std::vector<std::string>{});
    EXPECT_EQ(Sessao.Valor("select count(*) from PRENOTA where CODIGO = 13"), C.PreNotas);
    EXPECT_EQ(Sessao.Valor("select count(*) from TITULOPAGARRECEBER"), "0");
    if (C.Mensagem) {
      Roteiro.Responde("Sim");
      Clica("BtnCancela");
    }
  }
}

// Pre-invoice 12 with its installment received: neither changed nor deleted.
TEST_F(CadPreNotaTitulo, ParcelaRecebida) {
  Sessao.Executa({"insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, FK_ENTIDADES, FK_PRENOTA, PAGARRECEBER, DOCUMENTO,"
                  " VALORORIGINAL, VALORTOTAL, QUANTIDADEPARCELAS) values (90, 1, 10, 70, 'R', '000012', 100, 100, 1)",
                  "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA, DOCUMENTOPARCELA,"
                  " VALORPARCELA, VALORTOTAL, VALOREMABERTOPARCELA, DATAVENCIMENTO)"
                  " values (91, 90, 1, '000012-1/1', 100, 100, 0, '2026-04-01')"});
  Abre(70);
  for (const char* Botao : {"BtnAltera", "BtnExclue"}) {
    SCOPED_TRACE(Botao);
    const size_t Antes = Roteiro.Textos().size();
    Clica(Botao);
    const std::vector<std::string> Textos = Roteiro.Textos();
    EXPECT_EQ(std::vector<std::string>(Textos.begin() + static_cast<long>(Antes), Textos.end()),
              std::vector<std::string>{"Existem Parcelas que não se encontram Em Aberto."});
    EXPECT_FALSE(Tela->DataSet().EmEdicao());
  }
  EXPECT_EQ(Sessao.Valor("select count(*) from PRENOTA where PK = 70"), "1");
}

// Typed and saved through the real server on 127.0.0.1: the withholdings
// worked above stored with the pre-invoice and its two items.
class CadPreNotaTelaTcp : public CadPreNotaTela {
protected:
  CadPreNotaTelaTcp() : CadPreNotaTela(TTransporte::Tcp) {}
  void SetUp() override {
    ASSERT_TRUE(Sessao.PorTcp());
    CadPreNotaTela::SetUp();
  }
};

TEST_F(CadPreNotaTelaTcp, GravadaPeloServidor) {
  NovaComDoisServicos("10");
  Clica("BtnGrava");
  EXPECT_EQ(Sessao.Linhas("select VALORSERVICO, VALORISS, VALORINSS, VALORIR, VALORPIS, VALORCOFINS, VALORCSLL,"
                          " VALOROUTROSIMP, VALORTOTAL, (select count(*) from ITENSPRENOTA I where I.FK_PRENOTA = P.PK)"
                          " from PRENOTA P where CODIGO = 13"),
            (TLinhas{{"1050.00", "52.50", "105.00", "10.50", "6.83", "31.50", "10.50", "48.83", "885.67", "2"}}));
}

// The title goes when the pre-invoice has nothing to receive: the last item
// deleted (total 0), the store billing receivables by the order.
TEST_F(CadPreNotaTitulo, SemValorOuPeloPedidoSemTitulo) {
  NovaComCondicao("100");
  ASSERT_FALSE(Titulo().IsEmpty());
  Mostra("TSItens");
  Roteiro.Responde("Sim");
  Clica("BtnExclueItensPreNota");
  EXPECT_EQ(Tela->DataSet().FieldByName("VALORTOTAL").AsBCD().ParaTexto(), "0.00");
  EXPECT_TRUE(Titulo().IsEmpty());
  Roteiro.Responde("Sim");
  Clica("BtnCancela");
  Sessao.Executa({"update CONFIGURACAOLOJA set FINANCEIROPELOPEDIDO = 'S'"});
  RecarregaConfiguracaoLoja();
  NovaComCondicao("100");
  EXPECT_TRUE(Titulo().IsEmpty());
}

// Another number typed renames the title's and its installments' documents;
// the pre-invoice saved and changed again keeps its own number.
TEST_F(CadPreNotaTitulo, OutroNumeroRenomeiaOsDocumentos) {
  NovaComCondicao("100");
  ASSERT_EQ(Titulo().FieldByName("DOCUMENTO").AsString(), "000013");
  DigitaNoForm(*Tela, "DBEDCODIGO", "14", "DBEDDATA");
  EXPECT_EQ(Titulo().FieldByName("DOCUMENTO").AsString(), "000014");
  EXPECT_EQ(Parcelas("DOCUMENTOPARCELA"), (std::vector<std::string>{"000014-1/3", "000014-2/3", "000014-3/3"}));
  Clica("BtnGrava");
  ASSERT_EQ(Sessao.Valor("select count(*) from PRENOTA where CODIGO = 14"), "1");
  Abre(std::stoi(Sessao.Valor("select PK from PRENOTA where CODIGO = 14")));
  Clica("BtnAltera");
  const size_t Antes = Roteiro.Textos().size();
  Clica("BtnGrava");
  EXPECT_EQ(Roteiro.Textos().size(), Antes);
  EXPECT_FALSE(Tela->DataSet().EmEdicao());
  EXPECT_EQ(Sessao.Valor("select count(*) from PARCPAGARRECEBER where DOCUMENTOPARCELA starting with '000014-'"), "3");
}

// Other terms make the installments again: 30/60/90 then "A VISTA" in one of 100,00.
TEST_F(CadPreNotaTitulo, OutraCondicaoRefazAsParcelas) {
  Sessao.Executa({"insert into CONDICAOPAGAMENTO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, UTILIZATITULOSRECEBER,"
                  " NUMEROPARCELAS, PARCELAMENTO, FK_TIPOPAGAMENTORECEBIMENTO) values (31, 1, 31, 'A VISTA', 'S', 1,"
                  " '0-100,000000;', 6)"});
  NovaComCondicao("100");
  ASSERT_EQ(Parcelas(), (std::vector<std::string>{"33.33", "33.33", "33.34"}));
  DigitaNoForm(*Tela, "DbLCBCondicaoPagamento", "31", "DbECHistorico");
  EXPECT_EQ(Parcelas(), (std::vector<std::string>{"100.00"}));
  EXPECT_EQ(Titulo().FieldByName("QUANTIDADEPARCELAS").AsInteger(), 1);
}

// Another customer with terms of its own: they become the title's and make
// its installments again. Customer 12, a company in the simplified regime:
// INSS 10 % of 100,00 = 10,00 kept (not below 10,00), IR 1,00 not withheld
// (10,00 or less), no PIS, COFINS, CSLL: total 90,00, paid at sight in one.
TEST_F(CadPreNotaTitulo, ClienteComCondicaoRefazOTitulo) {
  Sessao.Executa({"insert into CONDICAOPAGAMENTO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, UTILIZATITULOSRECEBER,"
                  " NUMEROPARCELAS, PARCELAMENTO, FK_TIPOPAGAMENTORECEBIMENTO) values (31, 1, 31, 'A VISTA', 'S', 1,"
                  " '0-100,000000;', 6)",
                  "update ENTIDADES set FK_CONDICAOPAGAMENTO = 31 where PK = 12"});
  NovaComCondicao("100");
  ASSERT_EQ(Parcelas().size(), 3u);
  Mostra("TSItens");
  DigitaNoForm(*Tela, "DbLCBCliente", "12", "DbLCBOpNotaFiscal");
  EXPECT_EQ(Tela->DataSet().FieldByName("VALORTOTAL").AsBCD().ParaTexto(), "90.00");
  EXPECT_EQ(Titulo().FieldByName("FK_CONDICAOPAGAMENTO").AsInteger(), 31);
  EXPECT_EQ(Titulo().FieldByName("FK_ENTIDADES").AsInteger(), 12);
  EXPECT_EQ(Parcelas(), (std::vector<std::string>{"90.00"}));
}

// The operation's history with a financial class: the title made takes its
// text and one class line of 100 % for the whole title.
TEST_F(CadPreNotaTitulo, HistoricoDaOperacaoApropria) {
  Sessao.Executa({"update CONFIGURACAOFINANCEIRO set UTILIZACLASSFINANCEIRA = 'S'",
                  "insert into HISTORICO (PK, FK_GRUPOEMPRESAS, CODIGOHISTORICO, DESCRICAO, UTILIZACONTASRECEBER,"
                  " FK_CLASSFINANCEIRA) values (95, 1, 95, 'RECEBIMENTO DE SERVICO', 'S', 73)",
                  "update OPNOTAFISCAL set FK_HISTORICO = 95 where PK = 21"});
  RecarregaConfiguracaoLoja();
  NovaComCondicao("100");
  EXPECT_EQ(Titulo().FieldByName("DESCRICAOHISTORICO").AsString(), "RECEBIMENTO DE SERVICO");
  TKvClientDataSet& L = Tela->Detalhe("ApropriacaoClassFinanceira")->DataSet;
  ASSERT_EQ(L.RecordCount(), 1);
  EXPECT_EQ(L.FieldByName("FK_CLASSFINANCEIRA").AsInteger(), 73);
  EXPECT_EQ(L.FieldByName("VALOR").AsBCD().ComEscala(2).ParaTexto(), "100.00");
  EXPECT_EQ(L.FieldByName("PERCENTUAL").AsFloat(), 100);
  Clica("BtnGrava");
  EXPECT_EQ(Sessao.Valor("select count(*) from APROPRIACAOCLASSFINANCEIRA"), "1");
}

// A service chosen gives an item without description the service's (its
// description, the store not using the short one); the emission date moved
// takes the title's and its apportionments' dates along.
TEST_F(CadPreNotaTitulo, DescricaoDoServicoEDataDaPreNota) {
  Sessao.Executa({"update CONFIGURACAOFINANCEIRO set UTILIZACLASSFINANCEIRA = 'S'"});
  RecarregaConfiguracaoLoja();
  NovaComCondicao("100");
  LinhaClasse("0102003", "DBEDPERCENTUALApropriacaoClassFinanceira", "100");
  Mostra("TSItens");
  TKvToolBarDetalhe& Barra = *Tela->Detalhe("ItensPreNota")->Barra;
  if (!Barra.EditandoItem()) Clica("BtnInclueItensPreNota");
  DigitaNoForm(*Tela, "DbLCBCodProduto", "CONSULT", "DbENQuantidadeItem");
  EXPECT_EQ(Tela->Detalhe("ItensPreNota")->DataSet.FieldByName("DESCRICAOPRODUTO").AsString(), "CONSULTORIA GERAL");
  EXPECT_EQ(Tela->Detalhe("ItensPreNota")->DataSet.FieldByName("CODIGOPRODUTO").AsString(), "CONSULT");
  FechaItem();
  DigitaNoForm(*Tela, "DBEDDATA", "05/03/2026", "DbLCBCliente");
  EXPECT_EQ(Titulo().FieldByName("DATAEMISSAO").AsString(), "05/03/2026");
  EXPECT_EQ(Tela->Detalhe("ApropriacaoClassFinanceira")->DataSet.FieldByName("DATA").AsString(), "05/03/2026");
}

// Each lookup's extra button opens its register through the catalogue.
TEST_F(CadPreNotaTitulo, BotoesDosCadastros) {
  std::vector<std::string> Abertas;
  DefineAberturaRotinas([&Abertas](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>&) {
    Abertas.push_back(Rotina);
    return 0;
  });
  NovaComCondicao("100");
  const std::pair<const char*, const char*> Casos[] = {
      {"DbLCBCliente", "AbreCadClientes"},
      {"DbLCBOpNotaFiscal", "AbreCadOpNotaFiscal"},
      {"DbLCBCondicaoPagamento", "AbreCadCondicaoPagamento"},
      {"DbLCBHistorico", "AbreCadHistorico"},
      {"DbLCBRateioAreas", "AbreCadRateioAreasEmpresa"},
      {"DbLCBRateioCentroCusto", "AbreCadRateioCentroCusto"},
      {"DBLCFK_AREASApropriacaoAreas", "AbreCadAreas"},
      {"DBLCFK_CENTROCUSTOApropriacaoCentroCustos", "AbreCadCentroCusto"},
      {"DbLCBCodProduto", "AbreCadProdutos"},
  };
  for (const auto& [Combo, Rotina] : Casos) {
    SCOPED_TRACE(Combo);
    auto* Lookup = TDriverSemJanela::Procura<TKvDbLookupComboBox>(*Tela, Combo);
    ASSERT_NE(Lookup, nullptr);
    EXPECT_TRUE(Lookup->BotaoAdicional());
    Abertas.clear();
    Lookup->ClickBtnAdicional();
    EXPECT_EQ(Abertas, std::vector<std::string>{Rotina});
  }
  DefineAberturaRotinas(nullptr);
}

// With the accounting integrated the title's history is required: the save
// stops without one.
TEST_F(CadPreNotaTitulo, HistoricoObrigatorioComContabilidade) {
  Sessao.Executa({"update CONFIGURACAOFINANCEIRO set INTEGRACOMCONTABILIDADE = 'S'"});
  RecarregaConfiguracaoLoja();
  NovaComCondicao("100");
  ASSERT_FALSE(Titulo().IsEmpty());
  const size_t Antes = Roteiro.Textos().size();
  Clica("BtnGrava");
  EXPECT_GT(Roteiro.Textos().size(), Antes);
  EXPECT_EQ(Sessao.Valor("select count(*) from PRENOTA where CODIGO = 13"), "0");
}

// Deleting a pre-invoice with its title deletes the title, its installments
// and apportionments in the same apply.
TEST_F(CadPreNotaTitulo, ExclusaoLevaOTitulo) {
  Sessao.Executa({"update CONFIGURACAOFINANCEIRO set UTILIZACLASSFINANCEIRA = 'S'"});
  RecarregaConfiguracaoLoja();
  NovaComCondicao("100");
  LinhaClasse("0102003", "DBEDPERCENTUALApropriacaoClassFinanceira", "100");
  Clica("BtnGrava");
  ASSERT_EQ(Sessao.Valor("select count(*) from PARCPAGARRECEBER"), "3");
  Abre(std::stoi(Sessao.Valor("select PK from PRENOTA where CODIGO = 13")));
  Roteiro.Responde("Sim");
  Clica("BtnExclue");
  EXPECT_EQ(Sessao.Linhas("select (select count(*) from PRENOTA where CODIGO = 13), (select count(*) from ITENSPRENOTA"
                          " where FK_PRENOTA <> 70), (select count(*) from TITULOPAGARRECEBER), (select count(*) from"
                          " PARCPAGARRECEBER), (select count(*) from APROPRIACAOCLASSFINANCEIRA) from RDB$DATABASE"),
            (TLinhas{{"0", "0", "0", "0", "0"}}));
}

// A new pre-invoice: today, "Serviço no Município" ticked and the ISS rate
// closed, "Cancelado" clear; on operation 21, whose ISS is not withheld, the
// place is not chosen; on operation 24, which withholds it, unticking it by a
// click opens the rate, whose 3 % on 1.000,00 of the individual customer
// gives ISS 30,00 withheld: total 970,00.
TEST_F(CadPreNotaTela, ServicoNoMunicipio) {
  Sessao.Executa({"insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA,"
                  " FK_GRUPOEMPRESAS, PERCENTUALISS, RETEMISS) values (24, 24, 'RETIDO', 'S', 2, 1, 5, 'S')"});
  Abre(0);
  Clica("BtnInclue");
  TKvClientDataSet& N = Tela->DataSet();
  EXPECT_EQ(N.FieldByName("DATA").AsDateTime(), Date());
  EXPECT_EQ(N.FieldByName("SERVICONOMUNICIPIO").AsString(), "S");
  EXPECT_EQ(N.FieldByName("CANCELADO").AsString(), "N");
  EXPECT_FALSE(ControleDoForm(*Tela, "DBEDPERCENTUALISS").Enabled());
  DigitaNoForm(*Tela, "DBEDCODIGO", "13", "DbLCBCliente");
  DigitaNoForm(*Tela, "DbLCBCliente", "11", "DbLCBOpNotaFiscal");
  DigitaNoForm(*Tela, "DbLCBOpNotaFiscal", "21", "DBEDPERCENTUALDESCONTO");
  EXPECT_FALSE(ControleDoForm(*Tela, "DBCKSERVICONOMUNICIPIO").Enabled());
  DigitaNoForm(*Tela, "DbLCBOpNotaFiscal", "24", "DBEDPERCENTUALDESCONTO");
  ASSERT_TRUE(ControleDoForm(*Tela, "DBCKSERVICONOMUNICIPIO").Enabled());
  Item("1", "1000");
  FechaItem();
  TDriverSemJanela::Clica(ControleDoForm(*Tela, "DBCKSERVICONOMUNICIPIO"));
  Tela->FocusControl(&ControleDoForm(*Tela, "DbLCBCliente"));
  EXPECT_EQ(N.FieldByName("SERVICONOMUNICIPIO").AsString(), "N");
  ASSERT_TRUE(ControleDoForm(*Tela, "DBEDPERCENTUALISS").Enabled());
  DigitaNoForm(*Tela, "DBEDPERCENTUALISS", "3", "DBEDPERCENTUALDESCONTO");
  EXPECT_EQ(N.FieldByName("VALORISS").AsBCD().ParaTexto(), "30.00");
  EXPECT_EQ(N.FieldByName("VALORTOTAL").AsBCD().ParaTexto(), "970.00");
}

// The installments' navigation buttons are reached by Tab only while browsing.
TEST_F(CadPreNotaTela, NavegacaoDasParcelasNoTab) {
  Abre(70);
  const auto NoTab = [this] {
    std::vector<bool> V;
    for (const char* B : {"BtnPrimeiroParcelasReceber", "BtnAnteriorParcelasReceber", "BtnPosteriorParcelasReceber",
                          "BtnUltimoParcelasReceber"})
      V.push_back(ControleDoForm(*Tela, B).TabStop());
    return V;
  };
  Clica("BtnAltera");
  EXPECT_EQ(NoTab(), std::vector<bool>(4, false));
  Roteiro.Responde("Sim");
  Clica("BtnCancela");
  EXPECT_EQ(NoTab(), std::vector<bool>(4, true));
}

// An item needs the operation, then the customer.
TEST_F(CadPreNotaTela, ItemSemOperacaoOuCliente) {
  Abre(0);
  Clica("BtnInclue");
  Tela->DataSet().FieldByName("FK_OPNOTAFISCAL").Clear();
  const size_t Antes = Roteiro.Textos().size();
  Clica("BtnInclueItensPreNota");
  DigitaNoForm(*Tela, "DbLCBOpNotaFiscal", "21", "DBEDPERCENTUALDESCONTO");
  Clica("BtnInclueItensPreNota");
  const std::vector<std::string> Textos = Roteiro.Textos();
  EXPECT_EQ(std::vector<std::string>(Textos.begin() + static_cast<long>(Antes), Textos.end()),
            (std::vector<std::string>{"Tipo de Nota não definido.", "Cliente não definido."}));
  EXPECT_FALSE(Tela->Detalhe("ItensPreNota")->Barra->EditandoItem());
}

// Over the server too: the company customer's 885,67 in three installments
// of 885,67 x 33,333333 % = 295,2233 -> 295,22, 295,22 and the rest 295,23,
// its one class line the whole title.
class CadPreNotaTituloTcp : public CadPreNotaTitulo {
protected:
  CadPreNotaTituloTcp() : CadPreNotaTitulo(TTransporte::Tcp) {}
  void SetUp() override {
    ASSERT_TRUE(Sessao.PorTcp());
    CadPreNotaTitulo::SetUp();
  }
};

TEST_F(CadPreNotaTituloTcp, TituloEApropriacaoPeloServidor) {
  Sessao.Executa({"update CONFIGURACAOFINANCEIRO set UTILIZACLASSFINANCEIRA = 'S'"});
  RecarregaConfiguracaoLoja();
  NovaComDoisServicos("10");
  FechaItem();
  Mostra("TSFinanceiro");
  DigitaNoForm(*Tela, "DbLCBCondicaoPagamento", "30", "DbECHistorico");
  LinhaClasse("0102003", "DBEDPERCENTUALApropriacaoClassFinanceira", "100");
  Clica("BtnGrava");
  EXPECT_EQ(Sessao.Linhas("select T.VALORTOTAL, T.DOCUMENTO, A.FK_CLASSFINANCEIRA, A.PERCENTUAL, A.VALOR, A.DATA"
                          " from TITULOPAGARRECEBER T join PRENOTA P on P.PK = T.FK_PRENOTA"
                          " join APROPRIACAOCLASSFINANCEIRA A on A.FK_TITULOPAGARRECEBER = T.PK where P.CODIGO = 13"),
            (TLinhas{{"885.67", "000013", "73", "100", "885.67", "02/03/2026"}}));
  EXPECT_EQ(Sessao.Linhas("select X.VALORPARCELA from PARCPAGARRECEBER X"
                          " join TITULOPAGARRECEBER T on T.PK = X.FK_TITULOPAGARRECEBER"
                          " join PRENOTA P on P.PK = T.FK_PRENOTA where P.CODIGO = 13 order by X.NUMERODAPARCELA"),
            (TLinhas{{"295.22"}, {"295.22"}, {"295.23"}}));
}

// The demonstration's contract 1 billed by pre-invoice through the real
// server: the pre-invoice made opens on its first item's contract.
TEST(CadPreNotaContratoTcp, PreNotaDaCobrancaAbreOContrato) {
  TSessaoTelas Sessao("ADMINISTRADOR", TTransporte::Tcp);
  ASSERT_TRUE(Sessao.PorTcp());
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  Sessao.CarregaDemonstracao();
  Sessao.Executa({"execute procedure P_GERAPRENOTACONTRATOS(1, 0, 0, current_date, current_date + 45)"});
  RecarregaConfiguracaoLoja();
  std::vector<int> Contratos;
  DefineAberturaRotinas([&Contratos](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>& V) {
    if (Rotina == "AbreCadContratos" && !V.empty()) Contratos.push_back(std::get<int>(V[0]));
    return 0;
  });
  std::unique_ptr<TTelaGenerica> Tela(TelaDaClasse("TCadPreNota").Fabrica(nullptr));
  ASSERT_TRUE(Tela->Abre(std::stoi(Sessao.Valor("select min(P.PK) from PRENOTA P where exists (select 1 from"
                                                  " ITENSPRENOTA I where I.FK_PRENOTA = P.PK and"
                                                  " I.FK_ITENSCONTRATO is not null)"))));
  Tela->Show();
  EXPECT_EQ(Tela->Detalhe("ItensPreNota")->DataSet.FieldByName("CODIGOCONTRATO").AsString(), "1");
  TDriverSemJanela::Clica(ControleDoForm(*Tela, "BtnIr"));
  DefineAberturaRotinas(nullptr);
  EXPECT_EQ(Contratos, (std::vector<int>{std::stoi(Sessao.Valor("select PK from CONTRATOS where CODIGO = 1"))}));
  EXPECT_TRUE(Roteiro.Textos().empty());
}

}  // namespace
