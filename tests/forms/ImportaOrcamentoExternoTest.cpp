// "Importa Orçamento Externo" driven headless on a real database: the file
// chosen and confirmed, the quotation reviewed and saved with its new
// customer in one transaction; the same file refused afterwards; the file's
// delivery date as days; every item in the goods value; a product changed on
// the review priced by the table through the price formula, the
// installments following the new total.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/vendas/ImportaOrcamentoExterno.h"
#include "forms/vendas/ImportaPedVendaExterno.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/ArquivoVendaExternaTeste.h"
#include "tests/forms/ConfereDisposicao.h"
#include "tests/forms/SessaoTelas.h"

namespace ImportaOrcamentoExternoTeste {

using ArquivoVendaExternaTeste::TItemTeste;

std::string ArquivoOrcamento(const std::vector<TItemTeste>& Itens, const std::string& Condicao = "7",
                             const std::string& DataEntrega = "") {
  return ArquivoVendaExternaTeste::ArquivoVendaExterna("ORC", Itens, Condicao, DataEntrega);
}

// Operation 20 with IPI and a payment plan, product 001 (IPI 10 %, barcode
// 7890000000017), 003 (25,00 in price table 30), service 900, seller 26 and
// condition 7 of two installments.
class ImportaOrcamentoExterno : public ArquivoVendaExternaTeste::TImportacaoTeste<TImportaOrcamentoExterno> {
protected:
  ImportaOrcamentoExterno() : TImportacaoTeste(AbreImportaOrcamentoExterno, "orcamento-externo-") {}
  void SetUp() override {
    Sessao.Executa({
        "insert into VENDEDOR (PK, CODIGO, NOME, ATIVO, PERCENTUALCOMISSAO, FK_GRUPOEMPRESAS)"
        " values (26, 26, 'EXTERNO', 'S', 5, 1)",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, CALCULAICMS, CALCULAIPI, CALCULAICMSSUBSTTRIB,"
        " GERAFINANCEIRO, DEFINEPARCELAMENTOPEDIDO, FK_FINALIDADEEMISSAONF, FK_GRUPOEMPRESAS)"
        " values (20, 20, 'VENDA', 'S', 'N', 'S', 'N', 'S', 'S', 1, 1)",
        "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_TIPOPRODUTO, FK_SITUACAOTRIBUTARIAIPI,"
        " ALIQUOTAIPI, FK_EMPRESAS, FK_GRUPOEMPRESAS) values (1, '001', 'PARAFUSO', 'S', 1, 1, 10, 1, 1)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, CODIGOBARRA, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
        " values (1, 1, '001', '7890000000017', 'PARAFUSO', 'PARAFUSO SEXTAVADO', 'S')",
        "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_TIPOPRODUTO, FK_EMPRESAS, FK_GRUPOEMPRESAS)"
        " values (2, '900', 'MONTAGEM', 'S', 10, 1, 1)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
        " values (2, 2, '900', 'MONTAGEM', 'MONTAGEM', 'S')",
        "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_TIPOPRODUTO, FK_EMPRESAS, FK_GRUPOEMPRESAS)"
        " values (3, '003', 'PORCA', 'S', 1, 1, 1)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
        " values (3, 3, '003', 'PORCA', 'PORCA', 'S')",
        "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS) values (30, 30, 'VAREJO', 1)",
        "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (1, 3, 30, 25)",
        "insert into CONDICAOPAGAMENTO (PK, CODIGO, DESCRICAO, NUMEROPARCELAS, PARCELAMENTO, UTILIZATITULOSRECEBER,"
        " FK_GRUPOEMPRESAS) values (7, 7, '30/60', 2, '30-50;60-50', 'S', 1)",
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, FK_OPNOTAFISCALORCAMENTO, FK_TIPOCALCULOICMSDEFAULT,"
        " FRETESEGURODESPACESSBASEIPI) values (1, 1, 20, 1, 'N') matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
    });
    GravaIniCliente("Client", "TabelaPreco", "30");
    RecarregaConfiguracaoLoja();
  }
};

}  // namespace ImportaOrcamentoExternoTeste

using ImportaOrcamentoExternoTeste::ArquivoOrcamento;
using ImportaOrcamentoExternoTeste::ImportaOrcamentoExterno;

// Two units of 001 typed by its code and one by its barcode, each at 100,00
// with IPI at 10 %: the quotation in situation 2 with the file's seller and
// notes, its items described by the product's alternative description, two
// installments; the customer new, saved with it; the file again refused.
TEST_F(ImportaOrcamentoExterno, GravaClienteEOrcamentoERecusaOMesmoArquivo) {
  Escreve(ArquivoOrcamento({{"001", "2", "100,00"}, {"7890000000017", "1", "100.00"}}));
  const int Chave = NaTela([&](TImportaOrcamentoExterno& Tela) {
    EXPECT_TRUE(Tela.PnlDados->Enabled()) << ::testing::PrintToString(Roteiro.Textos());
    TKvClientDataSet& I = Tela.Orcamento.cdsItensOrcamento;
    EXPECT_EQ(I.RecordCount(), 2);
    EXPECT_EQ(I.FieldByName("FK_GRADEPRODUTO").AsInteger(), 1);
    EXPECT_EQ(I.FieldByName("DESCRICAOPRODUTO").AsString(), "PARAFUSO SEXTAVADO");
    TDriverSemJanela::Clica(*Tela.BtnGrava);
  });
  ASSERT_NE(Chave, 0) << ::testing::PrintToString(Roteiro.Textos());
  const std::string Pk = std::to_string(Chave);
  EXPECT_EQ(Linhas("select E.NOME, O.FK_SITUACAOORCAMENTO, O.FK_VENDEDORES, O.CODIGOORCAMENTOVENDEDOR,"
                   " O.FK_OPNOTAFISCAL, O.FK_TABELAPRECO, O.FK_CONDICAOPAGAMENTO, O.NUMEROPARCELAS, O.VALORBRUTO,"
                   " O.VALORIPI, O.TOTALPAGAR, O.QUANTIDADEDIASENTREGA from ORCAMENTO O"
                   " join ENTIDADES E on E.PK = O.FK_ENTIDADES where O.PK = " + Pk),
            (TLinhas{{"Comércio de Peças São João Ltda", "2", "26", "42", "20", "30", "7", "2", "300.00", "30.00",
                      "330.00", "null"}}));
  EXPECT_EQ(Sessao.Valor("select MENSAGEM from ORCAMENTO where PK = " + Pk), "AB\r\nCD");
  EXPECT_EQ(Linhas("select CODIGOITEM, FK_GRADEPRODUTO, QUANTIDADE, VALORUNITARIO, VALORTOTALITEM, VALORIPI"
                   " from ITENSORCAMENTO where FK_ORCAMENTO = " + Pk + " order by CODIGOITEM"),
            (TLinhas{{"1", "1", "2.000000", "100.000000", "200.00", "20.00"},
                     {"2", "1", "1.000000", "100.000000", "100.00", "10.00"}}));
  EXPECT_EQ(Linhas("select NUMEROPARCELA, QTDEDIAS, VALOR from DEFINICAOPAGTOORCAMENTO where FK_ORCAMENTO = " + Pk +
                   " order by NUMEROPARCELA"),
            (TLinhas{{"1", "30", "165.00"}, {"2", "60", "165.00"}}));
  EXPECT_EQ(Sessao.Valor("select count(*) from ENTIDADESTELEFONE T join ENTIDADES E on E.PK = T.FK_ENTIDADES"
                         " where E.CNPJ = '16.727.230/0001-97'"),
            "1");

  const std::string Orcamentos = Sessao.Valor("select count(*) from ORCAMENTO");
  EXPECT_EQ(NaTela([&](TImportaOrcamentoExterno& Tela) { EXPECT_FALSE(Tela.PnlDados->Enabled()); }), 0);
  EXPECT_EQ(Roteiro.Textos().back(), "Orçamento já Importado.");
  EXPECT_EQ(Sessao.Valor("select count(*) from ORCAMENTO"), Orcamentos);
}

// A file whose document line is an order's is not read.
TEST_F(ImportaOrcamentoExterno, ArquivoDePedidoRecusado) {
  Escreve(ArquivoVendaExternaTeste::ArquivoVendaExterna("PED", {{"001", "1", "10"}}));
  EXPECT_EQ(NaTela([&](TImportaOrcamentoExterno& Tela) { EXPECT_FALSE(Tela.PnlDados->Enabled()); }), 0);
  EXPECT_EQ(Roteiro.Textos().back(), "Arquivo não formatado como orçamento.");
}

// The delivery date as the days after the issue; no date, no days.
TEST_F(ImportaOrcamentoExterno, DiasDeEntregaDaData) {
  const struct {
    const char* Data;
    const char* Dias;
  } Casos[] = {{"", ""}, {"20/03/2025", "10"}, {"11.03.25", "1"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Data);
    Escreve(ArquivoOrcamento({{"001", "1", "10"}}, "7", C.Data));
    NaTela([&](TImportaOrcamentoExterno& Tela) {
      EXPECT_EQ(Tela.Orcamento.cdsOrcamento.FieldByName("QUANTIDADEDIASENTREGA").AsString(), C.Dias);
      TDriverSemJanela::Clica(*Tela.BtnCancela);
    });
  }
}

// A service and a product both count in the goods value; the service has
// no IPI; condition 0 leaves no installments.
TEST_F(ImportaOrcamentoExterno, TodoItemNoValorBruto) {
  Escreve(ArquivoOrcamento({{"900", "1", "50,00"}, {"001", "1", "100,00"}}, "0"));
  NaTela([&](TImportaOrcamentoExterno& Tela) {
    TKvClientDataSet& O = Tela.Orcamento.cdsOrcamento;
    EXPECT_DOUBLE_EQ(O.FieldByName("VALORBRUTO").AsFloat(), 150);
    EXPECT_DOUBLE_EQ(O.FieldByName("VALORIPI").AsFloat(), 10);
    EXPECT_DOUBLE_EQ(O.FieldByName("TOTALPAGAR").AsFloat(), 160);
    EXPECT_TRUE(Tela.Orcamento.cdsDefinicaoPagamento.IsEmpty());
    TDriverSemJanela::Clica(*Tela.BtnCancela);
  });
}

// A code that matches nothing: the item kept without a product, its row
// struck through, and the save refused with nothing written.
TEST_F(ImportaOrcamentoExterno, ProdutoNaoDeterminadoRecusaAGravacao) {
  Escreve(ArquivoOrcamento({{"001", "1", "10"}, {"NENHUM", "1", "10"}}));
  const std::string Entidades = Sessao.Valor("select count(*) from ENTIDADES");
  EXPECT_EQ(NaTela([&](TImportaOrcamentoExterno& Tela) {
              TKvClientDataSet& I = Tela.Orcamento.cdsItensOrcamento;
              I.Last();
              EXPECT_EQ(I.FieldByName("FK_GRADEPRODUTO").AsInteger(), 0);
              bool Risca = false;
              Tela.DBGItens->OnRiscaLinha(Tela.DBGItens, Risca);
              EXPECT_TRUE(Risca);
              TDriverSemJanela::Clica(*Tela.BtnGrava);
              EXPECT_EQ(Roteiro.Textos().back(), "Produto não determinado.");
              TDriverSemJanela::Clica(*Tela.BtnCancela);
            }),
            0);
  EXPECT_EQ(Sessao.Valor("select count(*) from ENTIDADES"), Entidades);
  EXPECT_EQ(Sessao.Valor("select count(*) from ORCAMENTO"), "0");
}

// The product of an item typed again on the review: the table's 25,00
// through the price formula (an unknown name reads the empty text, which is
// no price), then the two installments scaled by the new total.
TEST_F(ImportaOrcamentoExterno, ProdutoTrocadoTomaOPrecoDaFormula) {
  const struct {
    const char* Formula;
    double Bruto;
    std::vector<std::string> Mensagens;
  } Casos[] = {{"PRECOVENDA * 2", 50, {}}, {"NAOEXISTE", 25, {"Erro na Fórmula para Preço."}}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Formula);
    Sessao.Executa({"update or insert into FORMULAS (PK, FORMULA) values (10, '" + std::string(C.Formula) +
                        "') matching (PK)",
                    "update CONFIGURACAOVENDAS set FK_FORMULAPRECONAVENDA = 10 where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
    Escreve(ArquivoOrcamento({{"NENHUM", "2", "10,00"}, {"001", "1", "100,00"}}));
    NaTela([&](TImportaOrcamentoExterno& Tela) {
      TKvClientDataSet& O = Tela.Orcamento.cdsOrcamento;
      TKvClientDataSet& I = Tela.Orcamento.cdsItensOrcamento;
      TKvClientDataSet& Plano = Tela.Orcamento.cdsDefinicaoPagamento;
      EXPECT_DOUBLE_EQ(O.FieldByName("TOTALPAGAR").AsFloat(), 130);
      ASSERT_EQ(Plano.RecordCount(), 2);
      I.First();
      const size_t Antes = Roteiro.Textos().size();
      ASSERT_TRUE(ArquivoVendaExternaTeste::CorrigeNaRevisao(Tela, "DBLCBCodProduto", "003"));
      const std::vector<std::string> Textos = Roteiro.Textos();
      EXPECT_EQ(std::vector<std::string>(Textos.begin() + static_cast<long>(Antes), Textos.end()), C.Mensagens);
      I.First();
      EXPECT_EQ(I.FieldByName("FK_GRADEPRODUTO").AsInteger(), 3);
      EXPECT_EQ(I.FieldByName("CODIGOPRODUTO").AsString(), "003");
      EXPECT_DOUBLE_EQ(I.FieldByName("VALORUNITARIOBRUTO").AsFloat(), C.Bruto);
      EXPECT_DOUBLE_EQ(I.FieldByName("VALORTOTALITEM").AsFloat(), 2 * C.Bruto);
      const double Total = 2 * C.Bruto + 110;
      EXPECT_DOUBLE_EQ(O.FieldByName("TOTALPAGAR").AsFloat(), Total);
      Plano.First();
      const double Primeira = static_cast<double>(Arredonda(2, 65 * Total / 130));
      EXPECT_DOUBLE_EQ(Plano.FieldByName("VALOR").AsFloat(), Primeira);
      Plano.Last();
      EXPECT_DOUBLE_EQ(Plano.FieldByName("VALOR").AsFloat(), Total - Primeira);
      TDriverSemJanela::Clica(*Tela.BtnCancela);
    });
  }
}

// Product 004 under ICMS-ST (margin 40, 18 % inside São Paulo) to the known
// customer 70 of São Paulo: a contributor gets the ST, a non-contributor
// none; with IcmsST1aParcela the whole ST is on installment 1.
TEST_F(ImportaOrcamentoExterno, IcmsSTPeloContribuinteENaPrimeiraParcela) {
  Sessao.Executa({
      "update EMPRESAS set FK_ESTADOS = 35, SIMPLESNACIONAL = 'N' where PK = 1",
      "update ALIQUOTASICMSPORESTADO set ALIQUOTA = 18 where FK_ESTADOORIGEM = 35 and FK_ESTADODESTINO = 35",
      "update OPNOTAFISCAL set CALCULAICMS = 'S', CALCULAICMSSUBSTTRIB = 'S' where PK = 20",
      "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_TIPOPRODUTO, ALIQUOTAICMS,"
      " FK_SITUACAOTRIBUTARIAICMS, MARGEMSUBSTRIBUTARIA, FK_EMPRESAS, FK_GRUPOEMPRESAS)"
      " values (4, '004', 'OLEO', 'S', 1, 18, 2, 40, 1, 1)",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
      " values (4, 4, '004', 'OLEO', 'OLEO', 'S')",
      "insert into ENTIDADES (PK, CODIGO, NOME, NOMEREDUZIDO, CNPJ, PESSOAJURIDICA, CLIENTE, FK_GRUPOEMPRESAS)"
      " values (70, 70, 'ANTIGO', 'ANT', '16.727.230/0001-97', 'S', 'S', 1)",
      "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS, CIDADE)"
      " values (70, 70, 2, 35, 'SAO PAULO')",
      "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (70, 70, 'N', 'S')",
  });
  RecarregaConfiguracaoLoja();
  const struct {
    const char* Contribuinte;
    const char* PrimeiraParcela;
    bool ComST;
  } Casos[] = {{"S", "N", true}, {"S", "S", true}, {"N", "N", false}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Contribuinte) + C.PrimeiraParcela);
    Sessao.Executa({std::string("update CLIENTES set CONTRIBUINTEICMS = '") + C.Contribuinte + "' where PK = 70",
                    std::string("update CONDICAOPAGAMENTO set ICMSST1APARCELA = '") + C.PrimeiraParcela +
                        "' where PK = 7"});
    Escreve(ArquivoOrcamento({{"004", "1", "100,00"}}));
    NaTela([&](TImportaOrcamentoExterno& Tela) {
      TKvClientDataSet& O = Tela.Orcamento.cdsOrcamento;
      TKvClientDataSet& Plano = Tela.Orcamento.cdsDefinicaoPagamento;
      const double ST = O.FieldByName("VALORICMSSUBSTTRIB").AsFloat();
      // 100,00 x 1,40 at 18 %, less the own 18,00.
      EXPECT_DOUBLE_EQ(ST, C.ComST ? 7.2 : 0);
      EXPECT_DOUBLE_EQ(O.FieldByName("TOTALPAGAR").AsFloat(), 100 + ST);
      ASSERT_EQ(Plano.RecordCount(), 2);
      Plano.First();
      const double Primeira = Plano.FieldByName("VALOR").AsFloat();
      Plano.Last();
      const double Ultima = Plano.FieldByName("VALOR").AsFloat();
      EXPECT_DOUBLE_EQ(Primeira, *C.PrimeiraParcela == 'S' ? 50 + ST : (100 + ST) / 2);
      EXPECT_DOUBLE_EQ(Primeira + Ultima, 100 + ST);
      TDriverSemJanela::Clica(*Tela.BtnCancela);
    });
  }
}

// Two units of 001 at 100,00 (IPI 10 %, sold in multiples of 5) corrected
// on the review, each correction typed and left: the item's quantity, gross
// price and discount (the item saved on its toolbar), the payment condition
// and the number of installments; the totals and the plan follow, a plan
// built anew when the total was 0.
TEST_F(ImportaOrcamentoExterno, CorrecoesDaRevisao) {
  Sessao.Executa({"update PRODUTOS set MULTIPLOPARAVENDA = 5 where PK = 1"});
  const struct {
    const char* Condicao;
    const char* Controle;
    const char* Texto;
    double Quantidade, Unitario, Total;
    int Parcelas;
    double Primeira;
    const char* Preco = "100,00";  // the file's
  } Casos[] = {{"7", "DBEDQuantidade", "3", 5, 100, 550, 2, 275},
               {"7", "DBEDValorUnitarioBruto", "120", 2, 120, 264, 2, 132},
               {"7", "DBEDPercDescontoItem", "10", 2, 90, 198, 2, 99},
               {"0", "DBLCFK_CondicaoPagamento", "7", 2, 100, 220, 2, 110},
               {"0", "DBEDNumeroParcelas", "3", 2, 100, 220, 3, 73.33},
               // A total of 0 had no plan: the condition's is built anew.
               {"7", "DBEDValorUnitarioBruto", "50", 2, 50, 110, 2, 55, "0"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Controle) + " " + C.Preco);
    Escreve(ArquivoOrcamento({{"001", "2", C.Preco}}, C.Condicao));
    NaTela([&](TImportaOrcamentoExterno& Tela) {
      TKvClientDataSet& O = Tela.Orcamento.cdsOrcamento;
      TKvClientDataSet& I = Tela.Orcamento.cdsItensOrcamento;
      TKvClientDataSet& Plano = Tela.Orcamento.cdsDefinicaoPagamento;
      EXPECT_EQ(Plano.IsEmpty(), *C.Preco == '0' || *C.Condicao == '0');
      ASSERT_TRUE(ArquivoVendaExternaTeste::CorrigeNaRevisao(Tela, C.Controle, C.Texto));
      EXPECT_DOUBLE_EQ(I.FieldByName("QUANTIDADE").AsFloat(), C.Quantidade);
      EXPECT_DOUBLE_EQ(I.FieldByName("VALORUNITARIO").AsFloat(), C.Unitario);
      EXPECT_DOUBLE_EQ(O.FieldByName("TOTALPAGAR").AsFloat(), C.Total);
      ASSERT_EQ(Plano.RecordCount(), C.Parcelas);
      Plano.First();
      EXPECT_DOUBLE_EQ(Plano.FieldByName("VALOR").AsFloat(), C.Primeira);
      TDriverSemJanela::Clica(*Tela.BtnCancela);
    });
  }
}

// The legal person of the file turned into a natural one on the review:
// asked; "Sim" clears the CNPJ and opens the CPF, "Não" keeps the kind.
TEST_F(ImportaOrcamentoExterno, TrocaDoTipoDePessoaPergunta) {
  const struct {
    const char* Resposta;
    const char* Pessoa;
    const char* Cnpj;
  } Casos[] = {{"Sim", "N", ""}, {"Não", "S", "16.727.230/0001-97"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Resposta);
    Escreve(ArquivoOrcamento({{"001", "1", "10"}}));
    NaTela([&](TImportaOrcamentoExterno& Tela) {
      TKvClientDataSet& E = Tela.Cliente.cdsEntidades;
      EXPECT_FALSE(Tela.DBECpf->Enabled());
      const size_t Antes = Roteiro.Textos().size();
      Roteiro.Responde(C.Resposta);
      TDriverSemJanela::Clica(*Tela.RGPessoa->Botao(0));
      TDriverSemJanela::Pressiona(Teclas::VK_TAB);
      const std::vector<std::string> Textos = Roteiro.Textos();
      EXPECT_EQ(std::vector<std::string>(Textos.begin() + static_cast<long>(Antes), Textos.end()),
                std::vector<std::string>{"Caso seja alterado o tipo de Empresa para Pessoa Física, os dados da Palheta"
                                         " Adicional Pessoa Jurídica serão perdidos. Confirma a troca"});
      EXPECT_EQ(E.FieldByName("PESSOAJURIDICA").AsString(), C.Pessoa);
      EXPECT_EQ(E.FieldByName("CNPJ").AsString(), C.Cnpj);
      EXPECT_EQ(Tela.DBECpf->Enabled(), *C.Pessoa == 'N');
      EXPECT_EQ(Tela.DBECnpj->Enabled(), *C.Pessoa == 'S');
      TDriverSemJanela::Clica(*Tela.BtnCancela);
    });
  }
}

// Both imports' screens, as shown with a file read, fit a 1366 x 768
// screen with no control overlapping another or cut.
TEST_F(ImportaOrcamentoExterno, TelasCabemSemSobreposicao) {
  Escreve(ArquivoOrcamento({{"001", "1", "10"}}));
  NaTela([&](TImportaOrcamentoExterno& Tela) {
    EXPECT_TRUE(Tela.PnlDados->Enabled());
    for (const std::string& F : FalhasDisposicao(Tela)) ADD_FAILURE() << F;
    EXPECT_LE(Tela.ClientWidth(), 1366);
    EXPECT_LE(Tela.ClientHeight(), 768);
    TDriverSemJanela::Clica(*Tela.BtnCancela);
  });
  TImportaPedVendaExterno Pedido(nullptr);
  Pedido.Show();
  for (const std::string& F : FalhasDisposicao(Pedido)) ADD_FAILURE() << F;
  EXPECT_LE(Pedido.ClientHeight(), 768);
  Pedido.Close();
}

// Condition 7 paid in cash: its installments in cash; the payment type
// typed as 2 on the review, the quotation and both installments by cheque.
TEST_F(ImportaOrcamentoExterno, FormaDePagamentoSegueNasParcelas) {
  Sessao.Executa({"update CONDICAOPAGAMENTO set FK_TIPOPAGAMENTORECEBIMENTO = 1 where PK = 7"});
  Escreve(ArquivoOrcamento({{"001", "2", "100,00"}}));
  NaTela([&](TImportaOrcamentoExterno& Tela) {
    TKvClientDataSet& O = Tela.Orcamento.cdsOrcamento;
    TKvClientDataSet& Plano = Tela.Orcamento.cdsDefinicaoPagamento;
    const auto Tipos = [&Plano] {
      std::vector<std::string> T;
      for (Plano.First(); !Plano.Eof(); Plano.Next())
        T.push_back(Plano.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").AsString() + " " +
                    Plano.FieldByName("DESCRICAO").AsString());
      return T;
    };
    EXPECT_EQ(O.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").AsInteger(), 1);
    EXPECT_EQ(Tipos(), (std::vector<std::string>{"1 Dinheiro", "1 Dinheiro"}));
    ASSERT_TRUE(ArquivoVendaExternaTeste::CorrigeNaRevisao(Tela, "DBLCFK_TipoPagamentoRecebimento", "2"));
    EXPECT_EQ(O.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").AsInteger(), 2);
    EXPECT_EQ(Tipos(), (std::vector<std::string>{"2 Cheque", "2 Cheque"}));
    TDriverSemJanela::Clica(*Tela.BtnCancela);
  });
}

// The number of installments is typed only without a condition; with an
// operation that demands a plan, 0 is refused, the former number kept and
// the focus left in it; otherwise 0 is taken and "Grava" focused.
TEST_F(ImportaOrcamentoExterno, NumeroDeParcelasSemCondicaoEObrigatorio) {
  for (const auto& [Condicao, Obrigatorio] : {std::pair{"7", "S"}, std::pair{"0", "S"}, std::pair{"0", "N"}}) {
    SCOPED_TRACE(std::string(Condicao) + Obrigatorio);
    Sessao.Executa({std::string("update OPNOTAFISCAL set PARCELAMENTOOBRIGATORIO = '") + Obrigatorio +
                    "' where PK = 20"});
    Escreve(ArquivoOrcamento({{"001", "2", "100,00"}}, Condicao));
    NaTela([&](TImportaOrcamentoExterno& Tela) {
      auto* Numero = TDriverSemJanela::Procura<TWinControl>(Tela, "DBEDNumeroParcelas");
      ASSERT_NE(Numero, nullptr);
      EXPECT_EQ(Numero->Enabled(), *Condicao == '0');
      if (*Condicao == '0') {
        ASSERT_TRUE(ArquivoVendaExternaTeste::CorrigeNaRevisao(Tela, "DBEDNumeroParcelas", "3"));
        EXPECT_EQ(Tela.Orcamento.cdsDefinicaoPagamento.RecordCount(), 3);
        const size_t Antes = Roteiro.Textos().size();
        ASSERT_TRUE(ArquivoVendaExternaTeste::CorrigeNaRevisao(Tela, "DBEDNumeroParcelas", "0"));
        if (*Obrigatorio == 'S') {
          EXPECT_EQ(Roteiro.Textos().back(), "Campo de Preenchimento Obrigatório.");
          EXPECT_EQ(Tela.Orcamento.cdsOrcamento.FieldByName("NUMEROPARCELAS").AsInteger(), 3);
          EXPECT_EQ(Tela.Orcamento.cdsDefinicaoPagamento.RecordCount(), 3);
          EXPECT_EQ(Tela.ActiveControl(), Numero);
        } else {
          EXPECT_EQ(Roteiro.Textos().size(), Antes);
          EXPECT_EQ(Tela.ActiveControl(), Tela.BtnGrava);
        }
      }
      TDriverSemJanela::Clica(*Tela.BtnCancela);
    });
  }
}

// The first of condition 7's two installments of 110,00 corrected on the
// review is kept as typed: nothing else is rebuilt.
TEST_F(ImportaOrcamentoExterno, ParcelaCorrigidaFicaComoDigitada) {
  const struct {
    const char* Controle;
    const char* Texto;
    int Dias;
    std::vector<double> Valores;
  } Casos[] = {{"DBEDQtdeDias", "45", 45, {110, 110}}, {"DBEDValor", "150,00", 30, {150, 110}}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Controle);
    Escreve(ArquivoOrcamento({{"001", "2", "100,00"}}));
    NaTela([&](TImportaOrcamentoExterno& Tela) {
      TKvClientDataSet& Plano = Tela.Orcamento.cdsDefinicaoPagamento;
      Plano.First();
      ASSERT_TRUE(ArquivoVendaExternaTeste::CorrigeNaRevisao(Tela, C.Controle, C.Texto));
      EXPECT_EQ(Plano.State(), TDataSetState::dsBrowse);
      std::vector<double> Valores;
      for (Plano.First(); !Plano.Eof(); Plano.Next()) Valores.push_back(Plano.FieldByName("VALOR").AsFloat());
      EXPECT_EQ(Valores, C.Valores);
      Plano.First();
      EXPECT_EQ(Plano.FieldByName("QTDEDIAS").AsInteger(), C.Dias);
      TDriverSemJanela::Clica(*Tela.BtnCancela);
    });
  }
}

// "12a" in the quantity of the second item: the reading stops naming its
// line, field and text; the selection stays, nothing is read or saved.
TEST_F(ImportaOrcamentoExterno, QuantidadeQueNaoEhNumeroParaALeitura) {
  Escreve(ArquivoOrcamento({{"001", "1", "10"}, {"001", "12a", "10"}}));
  const std::string Entidades = Sessao.Valor("select count(*) from ENTIDADES");
  EXPECT_EQ(NaTela([&](TImportaOrcamentoExterno& Tela) {
              const std::string Texto = Roteiro.Textos().back();
              EXPECT_EQ(Texto.rfind("Linha 5, campo \"", 0), 0u) << Texto;
              EXPECT_NE(Texto.find("12a\" não é"), std::string::npos) << Texto;
              EXPECT_FALSE(Tela.PnlDados->Enabled());
              EXPECT_TRUE(Tela.PnlSelecao->Enabled());
              EXPECT_FALSE(Tela.Orcamento.cdsOrcamento.Active());
              TDriverSemJanela::Clica(*Tela.BtnSair);
            }),
            0);
  EXPECT_EQ(Sessao.Valor("select count(*) from ENTIDADES"), Entidades);
  EXPECT_EQ(Sessao.Valor("select count(*) from ORCAMENTO"), "0");
}

// The review's quantity and gross price show the store's decimals, and so
// do the item's quantity and net price.
TEST_F(ImportaOrcamentoExterno, CasasDecimaisDaLoja) {
  for (const TCasoCasasDecimais& C : CasosCasasDecimais) {
    SCOPED_TRACE(C.Atribuicao);
    Sessao.Executa({std::string("update CONFIGURACAOLOJA set ") + C.Atribuicao + " where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
    Escreve(ArquivoOrcamento({{"001", "2", "100,00"}}));
    NaTela([&](TImportaOrcamentoExterno& Tela) {
      ArquivoVendaExternaTeste::ConfereCasasDecimaisRevisao(Tela, Tela.Orcamento.cdsItensOrcamento, "DBEDQuantidade",
                                                            "DBEDValorUnitarioBruto", C);
      TDriverSemJanela::Clica(*Tela.BtnCancela);
    });
  }
}
