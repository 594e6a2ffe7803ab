// The rented item's history over a real database, driven through its
// controls: the links by their invoices' dates, the totals and balances,
// the invoice items each lookup offers, a link typed and saved, a link
// deleted after its alert, and the button of the rental form that opens it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/servicos/CadHistoricoItemLocacao.h"
#include "forms/servicos/CadLocacao.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Rental 10 (code 7) of customer 5, 01/12/2024-31/03/2025, ten scaffolds
// (item 100, variant 51) and one drill (item 101, variant 52); shipments
// by operation 21, own returns by 22. Scaffolds shipped by invoices 101
// (15/12/2024, 6) and 102 (02/01/2025, 4), 3 back by own invoice 103
// (10/03/2025) and 2 by the customer's 301 (20/03/2025); invoice 104
// (05/01/2025, 1 scaffold) still free, 105 of another rental's item,
// 106 (01/04/2025) shipped after the end, 107 of another company; the
// customer's 301 also brought a drill back (item 9999).
const std::vector<std::string> HistoricoLocacao{
    "insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'OUTRA')",
    "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE) values (5, 1, 5, 'LOCATARIO', 'S')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_TIPOPRODUTO)"
    " values (50, 1, 'ANDAIME', 'ANDAIME TUBULAR', 'S', 1)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO)"
    " values (51, 50, 'ANDAIME', 'ANDAIME TUBULAR', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO)"
    " values (52, 50, 'FURADEIRA', 'FURADEIRA', 'S')",
    "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS) values (21, 21, 'REMESSA', 'S', 1)",
    "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS) values (22, 22, 'RETORNO', 'S', 1)",
    "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, FK_OPNOTAFISCALREMESSALOCACAO,"
    " FK_OPNOTAFISCALRETORNOLOCACAO) values (1, 1, 21, 22) matching (FK_EMPRESAS)",
    "insert into LOCACAO (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DATAINICIO, DATATERMINO, FK_STATUSRENOVACAO)"
    " values (10, 1, 5, 7, '2024-12-01', '2025-03-31', 1)",
    "insert into ITENSLOCACAO (PK, FK_LOCACAO, FK_GRADEPRODUTO, DESCRICAO, QUANTIDADE, VALORUNITARIO,"
    " VLRUNITREMESSARETORNO) values (100, 10, 51, 'ANDAIME TUBULAR', 10, 12.5, 80)",
    "insert into ITENSLOCACAO (PK, FK_LOCACAO, FK_GRADEPRODUTO, DESCRICAO, QUANTIDADE, VALORUNITARIO,"
    " VLRUNITREMESSARETORNO) values (101, 10, 51, 'ANDAIME TUBULAR', 1, 12.5, 80)",
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, DATAEMISSAO, FK_OPNOTAFISCAL)"
    " values (1, 1, 101, '2024-12-15', 21)",
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, DATAEMISSAO, FK_OPNOTAFISCAL)"
    " values (2, 1, 102, '2025-01-02', 21)",
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, DATAEMISSAO, FK_OPNOTAFISCAL)"
    " values (3, 1, 103, '2025-03-10', 22)",
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, DATAEMISSAO, FK_OPNOTAFISCAL)"
    " values (4, 1, 104, '2025-01-05', 21)",
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, DATAEMISSAO, FK_OPNOTAFISCAL)"
    " values (5, 1, 105, '2025-01-06', 21)",
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, DATAEMISSAO, FK_OPNOTAFISCAL)"
    " values (6, 1, 106, '2025-04-01', 21)",
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, DATAEMISSAO, FK_OPNOTAFISCAL)"
    " values (7, 2, 107, '2025-01-07', 21)",
    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_GRADEPRODUTOS, CODITEM, QUANTIDADEITEM)"
    " values (1001, 1, 51, 1, 6)",
    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_GRADEPRODUTOS, CODITEM, QUANTIDADEITEM)"
    " values (1002, 2, 51, 1, 4)",
    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_GRADEPRODUTOS, CODITEM, QUANTIDADEITEM)"
    " values (1003, 3, 51, 1, 3)",
    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_GRADEPRODUTOS, CODITEM, QUANTIDADEITEM)"
    " values (1004, 4, 51, 2, 1)",
    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_GRADEPRODUTOS, CODITEM, QUANTIDADEITEM)"
    " values (1005, 5, 51, 1, 1)",
    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_GRADEPRODUTOS, CODITEM, QUANTIDADEITEM)"
    " values (1006, 6, 51, 1, 1)",
    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_GRADEPRODUTOS, CODITEM, QUANTIDADEITEM)"
    " values (1007, 7, 51, 1, 1)",
    "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, DATAEMISSAO)"
    " values (30, 1, 5, 301, '2025-03-20')",
    "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, FK_GRADEPRODUTO, CODITEM, QUANTIDADEITEM)"
    " values (3001, 30, 51, 1, 2)",
    "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, FK_GRADEPRODUTO, CODITEM, QUANTIDADEITEM)"
    " values (9999, 30, 52, 2, 1)",
    // Listed by key in the reverse of the dates, "02/01/2025" before "15/12/2024" as texts.
    "insert into ITENSNOTASITENSLOCACAO (PK, FK_ITENSLOCACAO, FK_ITENSNOTARETORNOCLIENTE) values (1, 100, 3001)",
    "insert into ITENSNOTASITENSLOCACAO (PK, FK_ITENSLOCACAO, FK_ITENSNOTARETORNOPROPRIA) values (2, 100, 1003)",
    "insert into ITENSNOTASITENSLOCACAO (PK, FK_ITENSLOCACAO, FK_ITENSNOTAREMESSA) values (3, 100, 1002)",
    "insert into ITENSNOTASITENSLOCACAO (PK, FK_ITENSLOCACAO, FK_ITENSNOTAREMESSA) values (4, 100, 1001)",
    "insert into ITENSNOTASITENSLOCACAO (PK, FK_ITENSLOCACAO, FK_ITENSNOTAREMESSA) values (5, 101, 1005)",
    "alter sequence G_ITENSNOTASITENSLOCACAO restart with 50"};

TCabecalhoHistoricoLocacao CabecalhoAndaimes() {
  TCabecalhoHistoricoLocacao C;
  C.ItemLocacao = 100;
  C.GradeProduto = 51;
  C.QtdeLocada = 10;
  C.CodigoLocacao = 7;
  C.CodigoCliente = "5";
  C.NomeCliente = "LOCATARIO";
  C.Descricao = "ANDAIME TUBULAR";
  C.Inicio = EncodeDate(2024, 12, 1);
  C.Termino = EncodeDate(2025, 3, 31);
  C.StatusRenovacao = "Indefinido";
  return C;
}

class HistoricoItemLocacao : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(HistoricoLocacao);
    RecarregaConfiguracaoLoja();
  }
  void Abre(const TCabecalhoHistoricoLocacao& C = CabecalhoAndaimes()) {
    Tela = std::make_unique<TCadHistoricoItemLocacao>(nullptr, C);
    ASSERT_TRUE(Tela->Abre(0));
    Tela->CalculaTotaisHistorico();
    Tela->VinculoMudado();
    Tela->Show();
  }
  TWinControl& Controle(const std::string& Nome) { return ControleDoForm(*Tela, Nome); }
  void Clica(const std::string& Nome) { TDriverSemJanela::Clica(Controle(Nome)); }
  std::string Texto(const char* Nome) { return dynamic_cast<TCustomEdit&>(Controle(Nome)).Text(); }
  TColor Cor(const char* Nome) { return Controle(Nome).Color(); }
  // The invoice numbers the lookup lists, in its order.
  std::vector<int> Oferecidas(const char* Combo) {
    auto& C = dynamic_cast<TKvDbLookupComboBox&>(Controle(Combo));
    Tela->FocusControl(&C);
    C.ClickBtnConsulta();
    std::vector<int> R;
    TClientDataSet& D = C.Dados();
    for (D.First(); !D.Eof(); D.Next()) R.push_back(D.FieldByName("CODIGONOTA").AsInteger());
    if (C.Lista() && C.Lista()->Visible()) C.Lista()->Close();
    return R;
  }
  std::vector<std::string> Grade() {
    std::vector<std::string> R;
    TKvClientDataSet& D = Tela->DataSet();
    for (D.First(); !D.Eof(); D.Next())
      R.push_back(D.FieldByName("CalcData").AsString() + " " + D.FieldByName("CalcNotaPropriaCliente").AsString() +
                  " " + D.FieldByName("CalcCodigoNota").AsString() + "/" + D.FieldByName("CalcCodItem").AsString() +
                  " " + D.FieldByName("QtideRemessa").AsBCD().ComEscala(0).ParaTexto() + " " +
                  D.FieldByName("CalcQtideRetorno").AsBCD().ComEscala(0).ParaTexto());
    return R;
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  std::unique_ptr<TCadHistoricoItemLocacao> Tela;
};

// Ten rented, 6 and 4 shipped, 3 back on an own invoice and 2 on the
// customer's: 10 sent, 5 back, nothing to send (cyan) and 5 to bring back
// (red); the links by their invoices' dates, 15/12/2024 first.
TEST_F(HistoricoItemLocacao, VinculosPorDataETotais) {
  Abre();
  EXPECT_EQ(Grade(), (std::vector<std::string>{"15/12/2024 Própria 101/1 6 0", "02/01/2025 Própria 102/1 4 0",
                                               "10/03/2025 Própria 103/1 0 3", "20/03/2025 Cliente 301/1 0 2"}));
  EXPECT_EQ(Tela->EnQtdeTotalRemessa->LeAsBCD(), TDecimal(10, 0));
  EXPECT_EQ(Tela->EnQtdeTotalRetorno->LeAsBCD(), TDecimal(5, 0));
  EXPECT_EQ(Tela->EnSaldoRemeter->LeAsBCD(), TDecimal(0, 0));
  EXPECT_EQ(Tela->EnSaldoRetornar->LeAsBCD(), TDecimal(5, 0));
  EXPECT_EQ(Cor("EnSaldoRemeter"), 0xF8FED3);
  EXPECT_EQ(Cor("EnSaldoRetornar"), 0xCACAFF);
  EXPECT_EQ(Texto("EdPeriodoLocacao"), "01/12/2024 a 31/03/2025");
  EXPECT_EQ(Texto("EdNomeCliente"), "LOCATARIO");
  // Each link checks its own kind.
  Tela->DataSet().First();
  EXPECT_TRUE(Tela->Opcao(TCadHistoricoItemLocacao::tvRemessa).Checked());
  Tela->DataSet().Last();
  EXPECT_TRUE(Tela->Opcao(TCadHistoricoItemLocacao::tvRetornoCliente).Checked());
  EXPECT_EQ(Tela->FindComponent("BtnAltera"), nullptr);
}

// The shipments offered: the company's items of the variant under the
// shipment operation up to the end, linked to no other item (104), and,
// on a link, the item it names; a rental without an end offers none.
TEST_F(HistoricoItemLocacao, ItensOferecidos) {
  Abre();
  Clica("BtnInclue");
  Clica("RBNotaRemessa");
  EXPECT_EQ(Oferecidas("DBLCBNotaRemessa"), std::vector<int>{104});
  Clica("BtnCancela");
  Tela->DataSet().First();
  ASSERT_EQ(Tela->DataSet().FieldByName("PK").AsInteger(), 4);
  EXPECT_EQ(Tela->Combo(TCadHistoricoItemLocacao::tvRemessa).LeText(), "101");
  TCabecalhoHistoricoLocacao SemTermino = CabecalhoAndaimes();
  SemTermino.Termino = 0;
  Abre(SemTermino);
  Clica("BtnInclue");
  Clica("RBNotaRemessa");
  EXPECT_EQ(Oferecidas("DBLCBNotaRemessa"), std::vector<int>{});
}

// Invoice 104 typed as a shipment: the link saved with its item, the sums
// counting it; the other kinds' boxes locked.
TEST_F(HistoricoItemLocacao, VinculoDigitadoEGravado) {
  Abre();
  Clica("BtnInclue");
  EXPECT_TRUE(Tela->Opcao(TCadHistoricoItemLocacao::tvRetornoCliente).Checked());
  Clica("RBNotaRemessa");
  EXPECT_FALSE(Tela->Combo(TCadHistoricoItemLocacao::tvRetornoCliente).Enabled() &&
               !Tela->Combo(TCadHistoricoItemLocacao::tvRetornoCliente).ReadOnly());
  DigitaNoForm(*Tela, "DBLCBNotaRemessa", "104", "BtnGrava");
  EXPECT_EQ(Tela->DataSet().FieldByName("CODITEMINFREMESSA").AsInteger(), 2);
  Clica("BtnGrava");
  EXPECT_EQ(Sessao.Linhas("select FK_ITENSLOCACAO, FK_ITENSNOTAREMESSA, FK_ITENSNOTARETORNOPROPRIA,"
                          " FK_ITENSNOTARETORNOCLIENTE from ITENSNOTASITENSLOCACAO where PK >= 50"),
            (TLinhas{{"100", "1004", "null", "null"}}));
  EXPECT_EQ(Tela->EnQtdeTotalRemessa->LeAsBCD(), TDecimal(11, 0));
  EXPECT_EQ(Tela->EnSaldoRemeter->LeAsBCD(), TDecimal(-1, 0));
  EXPECT_EQ(Cor("EnSaldoRemeter"), 0xCACAFF);
}

// A deletion first says it removes the link only: the invoice item stays.
TEST_F(HistoricoItemLocacao, ExclusaoSoDoVinculo) {
  Abre();
  Tela->DataSet().First();
  const size_t Antes = Roteiro.Textos().size();
  Roteiro.Responde("OK");
  Roteiro.Responde("Sim");
  Clica("BtnExclue");
  const auto Textos = Roteiro.Textos();
  ASSERT_GT(Textos.size(), Antes);
  EXPECT_EQ(Textos[Antes],
            "Opção para Exclusão apenas do vínculo/relacionamento\r\"do ítem locado\" com o \"ítem da nota fiscal\" ?");
  EXPECT_EQ(Sessao.Valor("select count(*) from ITENSNOTASITENSLOCACAO where PK = 4"), "0");
  EXPECT_EQ(Sessao.Valor("select count(*) from ITENSNOTAFISCALSAIDA where PK = 1001"), "1");
  EXPECT_EQ(Tela->EnQtdeTotalRemessa->LeAsBCD(), TDecimal(4, 0));
}

// The rental form's button opens the history of the current item with its header.
TEST_F(HistoricoItemLocacao, AbertoPelaLocacao) {
  TCadLocacao Locacao(nullptr);
  ASSERT_TRUE(Locacao.Abre(10));
  Locacao.Show();
  std::string Periodo, Cliente;
  int Vinculos = -1;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& H = dynamic_cast<TCadHistoricoItemLocacao&>(F);
    Periodo = dynamic_cast<TCustomEdit&>(ControleDoForm(H, "EdPeriodoLocacao")).Text();
    Cliente = dynamic_cast<TCustomEdit&>(ControleDoForm(H, "EdCodigoCliente")).Text();
    Vinculos = H.DataSet().RecordCount();
    H.Close();
  });
  TDriverSemJanela::Clica(ControleDoForm(Locacao, "BtnHistoricoLocacao"));
  EXPECT_EQ(Periodo, "01/12/2024 a 31/03/2025");
  EXPECT_EQ(Cliente, "5");
  EXPECT_EQ(Vinculos, 4);
}

// Whatever the client sends, a link names one invoice item of the rental's
// company and variant that no other link names.
TEST_F(HistoricoItemLocacao, ServidorConfereOVinculo) {
  TKvSharedConnection Modulo;
  Modulo.ParentConnection = &DMClient()->SCGeralLoja;
  Modulo.ChildName = "DMCadLocacao";
  struct TCaso {
    const char* Nome;
    std::vector<std::pair<const char*, int>> Itens;
    bool Aceito;
  };
  const std::vector<TCaso> Casos{
      {"de outra empresa", {{"FK_ITENSNOTAREMESSA", 1007}}, false},
      {"já ligado a outro item", {{"FK_ITENSNOTAREMESSA", 1005}}, false},
      {"de outro produto", {{"FK_ITENSNOTARETORNOCLIENTE", 9999}}, false},
      {"com dois itens", {{"FK_ITENSNOTAREMESSA", 1004}, {"FK_ITENSNOTARETORNOPROPRIA", 1006}}, false},
      {"livre", {{"FK_ITENSNOTAREMESSA", 1004}}, true}};
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TKvClientDataSet D;
    D.RemoteServer = &Modulo;
    D.ProviderName = "dspItensNotaItensLocacao";
    D.FetchParams();
    D.Params.ParamByName("iPkItensLocacao").Value = TValor::Inteiro32(100);
    D.Open();
    D.Append();
    D.FieldByName("PK").SetAsInteger(90);
    D.FieldByName("FK_ITENSLOCACAO").SetAsInteger(100);
    for (const auto& [Coluna, Item] : C.Itens) D.FieldByName(Coluna).SetAsInteger(Item);
    D.Post();
    bool Gravado = false;
    try {
      Gravado = D.GravaComTransacao();
    } catch (const std::exception&) {
    }
    EXPECT_EQ(Gravado, C.Aceito);
    EXPECT_EQ(Sessao.Valor("select count(*) from ITENSNOTASITENSLOCACAO where PK = 90"), C.Aceito ? "1" : "0");
  }
}

}  // namespace
