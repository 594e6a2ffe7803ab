// The quotation over the protocol: the whole nest saved in one apply and
// read back exactly, the keys the database gives the rows sent without one,
// and the quotation deleted with every row that hangs from it (its priced
// items' formations among them) in one transaction.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/base/DataHora.h"
#include "platform/data/ErrosDados.h"
#include "platform/data/Field.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

// Customer 10, seller 1, grid product 1 with serial number 1, user field 1,
// payment type 6 and an order (number 41) made from quotation 100.
const std::vector<std::string> CadastrosDoOrcamento = {
    "insert into ENTIDADES (PK, CODIGO, NOME, CNPJ, CLIENTE, FK_EMPRESAS)"
    " values (10, 10, 'CLIENTE', '11.111.111/0001-11', 'S', 1)",
    "insert into VENDEDOR (PK, CODIGO, NOME) values (1, 1, 'ANA')",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (1, 1, 'P1', 'PARAFUSO')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (1, 1, 'P1')",
    "insert into NUMEROSERIEPRODUTO (PK, FK_GRADEPRODUTO, NUMEROSERIE) values (1, 1, 'NS-1')",
    "insert into CAMPOSMD (PK, CAMPO, NOMECAMPO) values (1, 'COR', 'Cor')",
    "update or insert into TIPOPAGAMENTORECEBIMENTO (PK, DESCRICAO) values (6, 'BOLETO') matching (PK)",
};

// Every level of the nest: the level it hangs from (empty: the quotation),
// the key the client gives (0: none, the database's), and the values typed.
struct TNivelOrcamento {
  const char* Query;
  const char* Mestre;
  int Pk;
  std::map<std::string, std::string> Valores;
};
const std::vector<TNivelOrcamento> NiveisOrcamento = {
    {"QItensOrcamento", "", 200,
     {{"CODIGOITEM", "1"}, {"FK_GRADEPRODUTO", "1"}, {"QUANTIDADE", "3.123456"}, {"VALORUNITARIO", "10.654321"},
      {"VALORUNITARIOBRUTO", "10.987654"}, {"VALORTOTALITEM", "33.27"}, {"PERCDESCONTOITEM", "1.2345"},
      {"VALORUNITARIOMOEDA", "2.123456"}, {"ALIQUOTAICMS", "18.00"}, {"DESCRICAOPRODUTO", "PARAFUSO SEXTAVADO"},
      {"DETALHAMENTO", "AÇO INOX, CABEÇA CHATA"}}},
    {"QMovtoNumeroSerie", "QItensOrcamento", 0, {{"FK_NUMEROSERIEPRODUTO", "1"}, {"FK_EMPRESAS", "1"}}},
    {"QMD_ItensOrcamento", "QItensOrcamento", 0, {{"FK_CAMPOSMD", "1"}, {"CARACTER", "AZUL"}, {"NUMERICO", "1.000001"}}},
    {"QDesmembroItens", "QItensOrcamento", 0,
     {{"FK_GRADEPRODUTO", "1"}, {"PERCENTUAL", "50.25"}, {"VALORUNITARIO", "5.123456"}, {"VALORTOTAL", "16.64"}}},
    {"QDefinicaoPagto", "", 0,
     {{"NUMEROPARCELA", "1"}, {"QTDEDIAS", "30"}, {"VALOR", "33.33"}, {"FK_TIPOPAGAMENTORECEBIMENTO", "6"}}},
};

// The quotation's columns typed: money to 2 decimals, weights to 3,
// percentages to 4.
const std::map<std::string, std::string> CabecalhoOrcamento = {
    {"PK", "100"},          {"CODIGO", "900"},          {"FK_EMPRESAS", "1"},          {"FK_ENTIDADES", "10"},
    {"FK_VENDEDORES", "1"}, {"FK_SITUACAOORCAMENTO", "2"}, {"FK_USUARIOS", "1"},        {"VALORBRUTO", "1234.57"},
    {"PERCDESCONTO", "2.1234"}, {"VALORDESCONTO", "26.21"}, {"PESOBRUTO", "12.345"},    {"VALORFRETE", "10.10"},
    {"TOTALPAGAR", "1218.46"}, {"OBSERVACAO", "ENTREGAR PELA MANHÃ"},                   {"QUANTIDADEDIASENTREGA", "5"},
};

// The detail tables of the quotation.
const char* const TabelasDoOrcamento[] = {"ITENSORCAMENTO", "MOVTONUMEROSERIEPRODUTO", "MD_ITENSORCAMENTO",
                                          "DESMEMBROITENSORCAMENTO", "DEFINICAOPAGTOORCAMENTO"};

class OrcamentoServidor : public ::testing::Test {
protected:
  void SetUp() override {
    Executa(Banco.Banco, CadastrosDoOrcamento);
    EntraComoAdministrador(*Conexao);
    Modulo.ParentConnection = Conexao.get();
    Modulo.ChildName = "DMCadOrcamento";
    // The client's messages read the database through the library module.
    Lib.ParentConnection = Conexao.get();
    Lib.ChildName = "DMLib";
    KvAmbiente().RemoteServer = &Lib;
  }
  void TearDown() override { KvAmbiente().RemoteServer = nullptr; }

  // The nest of quotation Pk of company 1, every seller's, with every level.
  void AbreOrcamento(int Pk) {
    Detalhes.clear();
    Orcamento = std::make_unique<TKvClientDataSet>();
    Orcamento->RemoteServer = &Modulo;
    Orcamento->ProviderName = "dspCadOrcamento";
    Orcamento->FetchParams();
    Orcamento->Params.ParamByName("Pk").Value = TValor::Inteiro32(Pk);
    Orcamento->Params.ParamByName("FK_Empresas").Value = TValor::Inteiro32(1);
    Orcamento->Params.ParamByName("Fk_Vendedor").Value = TValor::Inteiro32(0);
    Orcamento->Abre();
    for (const TNivelOrcamento& N : NiveisOrcamento) {
      auto& D = Detalhes[N.Query];
      D = std::make_unique<TKvClientDataSet>();
      TClientDataSet& Mestre = *N.Mestre ? static_cast<TClientDataSet&>(*Detalhes[N.Mestre]) : *Orcamento;
      D->SetDataSetField(&Mestre.FieldByName(N.Query));
    }
  }
  // The quotation with a row at every level, as the form types it.
  void DigitaOrcamento() {
    AbreOrcamento(100);
    Orcamento->Append();
    for (const auto& [Campo, Texto] : CabecalhoOrcamento) Orcamento->FieldByName(Campo).SetAsString(Texto);
    Orcamento->FieldByName("DATAEMISSAO").SetValue(TValor::Data(EncodeDate(2026, 3, 10)));
    Orcamento->FieldByName("DATAVALIDADE").SetValue(TValor::Data(EncodeDate(2026, 3, 20)));
    for (const TNivelOrcamento& N : NiveisOrcamento) {
      TKvClientDataSet& D = *Detalhes[N.Query];
      D.Append();
      if (N.Pk) D.FieldByName("PK").SetAsInteger(N.Pk);
      for (const auto& [Campo, Texto] : N.Valores) D.FieldByName(Campo).SetAsString(Texto);
      D.Post();
      for (const auto& [Campo, Texto] : N.Valores) Digitado[N.Query][Campo] = D.FieldByName(Campo).AsString();
    }
    Orcamento->Post();
    for (const auto& [Campo, Texto] : CabecalhoOrcamento) Digitado[""][Campo] = Orcamento->FieldByName(Campo).AsString();
  }
  std::string Valor(const std::string& Sql) { return Linhas(Banco.Banco, Sql).at(0).at(0); }
  int Quantos(const std::string& Tabela) { return std::stoi(Valor("select count(*) from " + Tabela)); }

  TServidorTeste Servidor;
  TBancoTeste Banco{Servidor.Arquivo()};
  std::unique_ptr<TKvSocketConnection> Conexao = Servidor.Conecta();
  TKvSharedConnection Modulo;
  TKvSharedConnection Lib;
  std::unique_ptr<TKvClientDataSet> Orcamento;
  std::map<std::string, std::unique_ptr<TKvClientDataSet>> Detalhes;
  // What each typed field shows, by level ("": the quotation) and field.
  std::map<std::string, std::map<std::string, std::string>> Digitado;
};

}  // namespace

TEST_F(OrcamentoServidor, PacoteGravadoNumaSoAplicacaoELidoIgual) {
  DigitaOrcamento();
  ASSERT_TRUE(Orcamento->GravaComTransacao()) << Orcamento->UltimoErro();

  // Stored exactly, each at its scale; the rows sent without a key have one.
  EXPECT_EQ(Linhas(Banco.Banco, "select VALORBRUTO, PERCDESCONTO, PESOBRUTO, VALORFRETE, TOTALPAGAR from ORCAMENTO"),
            (TLinhas{{"1234.57", "2.1234", "12.345", "10.10", "1218.46"}}));
  EXPECT_EQ(Linhas(Banco.Banco, "select QUANTIDADE, VALORUNITARIO, VALORTOTALITEM, PERCDESCONTOITEM, DETALHAMENTO"
                                " from ITENSORCAMENTO"),
            (TLinhas{{"3.123456", "10.654321", "33.27", "1.2345", "AÇO INOX, CABEÇA CHATA"}}));
  for (const char* Tabela : TabelasDoOrcamento) {
    SCOPED_TRACE(Tabela);
    EXPECT_EQ(Valor(std::string("select count(*) || ' ' || count(PK) from ") + Tabela), "1 1");
  }

  Executa(Banco.Banco, {"insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, FK_ORCAMENTO)"
                        " values (1, 1, 10, 41, 100)"});
  AbreOrcamento(100);
  ASSERT_EQ(Orcamento->RecordCount(), 1);
  for (const auto& [Campo, Texto] : CabecalhoOrcamento)
    EXPECT_EQ(Orcamento->FieldByName(Campo).AsString(), Digitado[""][Campo]) << Campo;
  for (const TNivelOrcamento& N : NiveisOrcamento) {
    SCOPED_TRACE(N.Query);
    TKvClientDataSet& D = *Detalhes[N.Query];
    ASSERT_EQ(D.RecordCount(), 1);
    EXPECT_FALSE(D.FieldByName("PK").IsNull());
    if (N.Pk) {
      EXPECT_EQ(D.FieldByName("PK").AsInteger(), N.Pk);
    }
    for (const auto& [Campo, Texto] : N.Valores) EXPECT_EQ(D.FieldByName(Campo).AsString(), Digitado[N.Query][Campo]);
  }
  const std::map<std::string, std::string> Lidos = {
      {"CODIGOCLIENTE", "10"},          {"NOMECLIENTE", "CLIENTE"},
      {"CNPJCLIENTE", "11.111.111/0001-11"}, {"DESCRICAOSITUACAOORCAMENTO", "Em Aberto"},
      {"NOMEVENDEDOR", "ANA"},          {"PEDIDOSORCAMENTO", "41"},
  };
  for (const auto& [Campo, Texto] : Lidos) EXPECT_EQ(Orcamento->FieldByName(Campo).AsString(), Texto) << Campo;
  EXPECT_FALSE(Orcamento->FieldByName("NOMEUSUARIOS").AsString().empty());
  EXPECT_EQ(Detalhes["QItensOrcamento"]->FieldByName("CODIGOPRODUTO").AsString(), "P1");
  EXPECT_EQ(Detalhes["QMovtoNumeroSerie"]->FieldByName("NUMEROSERIE").AsString(), "NS-1");
  EXPECT_EQ(Detalhes["QDesmembroItens"]->FieldByName("CODIGOPRODUTO").AsString(), "P1");
  EXPECT_EQ(Detalhes["QDefinicaoPagto"]->FieldByName("DESCRICAO").AsString(), "BOLETO");
}

// The quotation's item priced (its formation with a composition line, its
// user value and a phase): a deletion that an order's link to the item
// refuses leaves every row; without the link the deletion takes them all.
TEST_F(OrcamentoServidor, ExclusaoLevaDetalhesEFormacoesNumaTransacao) {
  DigitaOrcamento();
  ASSERT_TRUE(Orcamento->GravaComTransacao()) << Orcamento->UltimoErro();
  Executa(Banco.Banco,
          {"insert into FORMACAOPRECO (PK, FK_ITENSORCAMENTO, PRECOVENDA) values (1, 200, 10.99)",
           "insert into COMPOSICAOFORMACAOPRECO (PK, FK_FORMACAOPRECO, QUANTIDADE) values (1, 1, 2)",
           "insert into MD_COMPOSICAOFORMACAOPRECO (FK_COMPOSICAOFORMACAOPRECO, CARACTER) values (1, 'X')",
           "insert into FASESFORMACAOPRECO (PK, FK_FORMACAOPRECO, CODIGO) values (1, 1, 1)",
           "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA) values (1, 1, 10, 41)",
           "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, QUANTIDADE) values (1, 1, 1, 1)",
           "insert into ITENSORCAMITENSPEDVENDA (PK, FK_ITENSORCAMENTO, FK_ITENSPEDIDOVENDA, QUANTIDADE)"
           " values (1, 200, 1, 1)"});
  std::vector<std::string> Todas(std::begin(TabelasDoOrcamento), std::end(TabelasDoOrcamento));
  for (const char* Tabela : {"ORCAMENTO", "FORMACAOPRECO", "COMPOSICAOFORMACAOPRECO", "MD_COMPOSICAOFORMACAOPRECO",
                             "FASESFORMACAOPRECO"})
    Todas.push_back(Tabela);

  AbreOrcamento(100);
  Orcamento->Delete();
  std::string Erro;
  try {
    Orcamento->GravaComTransacao();
  } catch (const EReconcileError& E) {
    Erro = E.what();
  }
  EXPECT_NE(Erro.find("Exclusão não realizada."), std::string::npos) << Erro;
  for (const std::string& Tabela : Todas) EXPECT_EQ(Quantos(Tabela), 1) << Tabela;

  Executa(Banco.Banco, {"delete from ITENSORCAMITENSPEDVENDA"});
  AbreOrcamento(100);
  Orcamento->Delete();
  ASSERT_TRUE(Orcamento->GravaComTransacao()) << Orcamento->UltimoErro();
  for (const std::string& Tabela : Todas) EXPECT_EQ(Quantos(Tabela), 0) << Tabela;
}
