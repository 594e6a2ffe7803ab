// The pre-invoice register over a real database, driven through its
// controls: two services typed with their withholdings worked by hand, the
// customer's kind and regime changing them, the last item deleted leaving
// nothing withheld, and a number already used refused.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/DMKovraLoja.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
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
    " values (61, 60, 'CONSULT', 'CONSULTORIA', 'CONSULTORIA', 'S')",
    "insert into PRENOTA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, CODIGO, DATA, CANCELADO)"
    " values (70, 1, 10, 21, 12, '2026-03-02', 'N')"};

class CadPreNotaTela : public ::testing::Test {
protected:
  void SetUp() override { Sessao.Executa(PreNotaTelaBase); }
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
}

// A number already used is refused with its message.
TEST_F(CadPreNotaTela, NumeroJaLancado) {
  NovaComDoisServicos("10", "12");
  Clica("BtnGrava");
  ASSERT_FALSE(Roteiro.Textos().empty());
  EXPECT_EQ(Roteiro.Textos().back(), "Pré Nota já lançada.");
  EXPECT_EQ(Sessao.Valor("select count(*) from PRENOTA"), "1");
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

}  // namespace
