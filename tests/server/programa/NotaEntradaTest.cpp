// The incoming invoice over the protocol: the whole nest (two items, each
// with its order delivery, returned item, two batches and two serial
// numbers; a title with three installments and its apportionments; the
// order link) saved in one apply and read back exactly; the purchase
// order's situation moved by the receipts in the save's transaction and
// undone with it; the invoice deleted with every detail row.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

// Supplier 10, grid products 1 and 2 with batches 1 to 4 and serial numbers
// 1 to 4, purchase order 1 (number 701, open) of items 11 (10 units of
// product 1) and 12 (4 of product 2), outgoing invoice 5 with items 51 and
// 52 that the invoice returns.
const std::vector<std::string> CadastrosNotaEntrada = {
    "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_EMPRESAS) values (10, 10, 'ACO FORTE', 'S', 1)",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (1, 1, 'P1', 'PARAFUSO')",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (2, 1, 'P2', 'PORCA')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (1, 1, 'P1')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (2, 2, 'P2')",
    "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO) values (1, 1, 1, 'L-1')",
    "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO) values (2, 1, 1, 'L-2')",
    "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO) values (3, 1, 2, 'L-3')",
    "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO) values (4, 1, 2, 'L-4')",
    "insert into NUMEROSERIEPRODUTO (PK, FK_GRADEPRODUTO, NUMEROSERIE) values (1, 1, 'NS-1')",
    "insert into NUMEROSERIEPRODUTO (PK, FK_GRADEPRODUTO, NUMEROSERIE) values (2, 1, 'NS-2')",
    "insert into NUMEROSERIEPRODUTO (PK, FK_GRADEPRODUTO, NUMEROSERIE) values (3, 2, 'NS-3')",
    "insert into NUMEROSERIEPRODUTO (PK, FK_GRADEPRODUTO, NUMEROSERIE) values (4, 2, 'NS-4')",
    "insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGOPEDIDO, FK_SITUACAOPEDIDO) values (1, 1, 10, 701, 1)",
    "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE)"
    " values (11, 1, 1, 1, 10)",
    "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE)"
    " values (12, 1, 2, 2, 4)",
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA) values (5, 1, 55)",
    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, QUANTIDADEITEM) values (51, 5, 1, 3)",
    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, QUANTIDADEITEM) values (52, 5, 2, 3)",
};

// One row of a level: its query, the level it hangs from (empty: the
// invoice), the key the client gives (0: none, the database's) and the
// values typed. A row hangs from the master's row typed last.
struct TLinhaNota {
  const char* Query;
  const char* Mestre;
  int Pk;
  std::map<std::string, std::string> Valores;
};

// The item Pk with its delivery of order item Pedido (Recebido units), its
// returned outgoing item, two batches and two serial numbers.
std::vector<TLinhaNota> ItemRecebido(int Pk, int Grade, int Pedido, const char* Recebido, int Devolvido, int Lote,
                                     int Serie) {
  const std::string G = std::to_string(Grade);
  return {
      {"QItensNota", "", Pk,
       {{"CODITEM", std::to_string(Pk - 199)}, {"FK_GRADEPRODUTO", G}, {"CODIGOPRODUTO", "P" + G},
        {"DESCRICAOPRODUTO", "PRODUTO " + G}, {"QUANTIDADEITEM", Recebido}, {"VALORUNITARIO", "10.654321"},
        {"VALORTOTAL", "33.27"}, {"ALIQUOTAICMS", "18.00"}, {"PESOLIQUIDO", "1.234"}}},
      {"QEntregaPedido", "QItensNota", 0,
       {{"FK_ITENSPEDIDOCOMPRA", std::to_string(Pedido)}, {"QUANTIDADEENTREGUE", Recebido}}},
      {"QItensDevolvidos", "QItensNota", 0, {{"FK_ITENSNOTASAIDA", std::to_string(Devolvido)}, {"QUANTIDADE", "1.5"}}},
      {"QMovtoLoteProduto", "QItensNota", 0,
       {{"FK_LOTEPRODUTO", std::to_string(Lote)}, {"QUANTIDADE", "1.000001"}, {"ENTRADASAIDA", "E"},
        {"ORDEMLANCAMENTO", "1"}}},
      {"QMovtoLoteProduto", "QItensNota", 0,
       {{"FK_LOTEPRODUTO", std::to_string(Lote + 1)}, {"QUANTIDADE", "2"}, {"ENTRADASAIDA", "E"},
        {"ORDEMLANCAMENTO", "1"}}},
      {"QMovtoNumeroSerie", "QItensNota", 0,
       {{"FK_NUMEROSERIEPRODUTO", std::to_string(Serie)}, {"FK_EMPRESAS", "1"}, {"FK_GRADEPRODUTO", G}}},
      {"QMovtoNumeroSerie", "QItensNota", 0,
       {{"FK_NUMEROSERIEPRODUTO", std::to_string(Serie + 1)}, {"FK_EMPRESAS", "1"}, {"FK_GRADEPRODUTO", G}}},
  };
}

std::vector<TLinhaNota> NotaCompleta(const char* Recebido1, const char* Recebido2) {
  std::vector<TLinhaNota> R = ItemRecebido(200, 1, 11, Recebido1, 51, 1, 1);
  for (TLinhaNota& L : ItemRecebido(201, 2, 12, Recebido2, 52, 3, 3)) R.push_back(std::move(L));
  R.push_back({"QTitulosPagar", "", 500,
               {{"PAGARRECEBER", "P"}, {"FK_EMPRESAS", "1"}, {"FK_ENTIDADES", "10"}, {"VALORTOTAL", "100.00"},
                {"QUANTIDADEPARCELAS", "3"}, {"DOCUMENTO", "900"}}});
  for (const char* Parcela : {"1", "2", "3"})
    R.push_back({"QParcelasPagar", "QTitulosPagar", 0,
                 {{"NUMERODAPARCELA", Parcela}, {"VALORPARCELA", "33.33"}, {"VALOREMABERTOPARCELA", "33.33"},
                  {"DOCUMENTOPARCELA", std::string("900/") + Parcela}}});
  R.push_back({"QApropriacaoClassFinanceira", "QTitulosPagar", 0, {{"PERCENTUAL", "60.00"}, {"VALOR", "60.00"}}});
  R.push_back({"QApropriacaoCentroCustos", "QTitulosPagar", 0, {{"PERCENTUAL", "30.00"}, {"VALOR", "30.00"}}});
  R.push_back({"QApropriacaoAreas", "QTitulosPagar", 0, {{"PERCENTUAL", "10.00"}, {"VALOR", "10.00"}}});
  R.push_back({"QNotasPedidoCompra", "", 0, {{"FK_PEDIDOCOMPRA", "1"}, {"CREDITOUTILIZADO", "0.00"}}});
  return R;
}

const char* const NiveisEntrada[][2] = {
    {"QItensNota", ""},           {"QEntregaPedido", "QItensNota"},
    {"QItensDevolvidos", "QItensNota"}, {"QMovtoLoteProduto", "QItensNota"},
    {"QMovtoNumeroSerie", "QItensNota"}, {"QTitulosPagar", ""},
    {"QParcelasPagar", "QTitulosPagar"}, {"QApropriacaoClassFinanceira", "QTitulosPagar"},
    {"QApropriacaoCentroCustos", "QTitulosPagar"}, {"QApropriacaoAreas", "QTitulosPagar"},
    {"QNotasPedidoCompra", ""},
};

const char* const TabelasNotaEntrada[] = {
    "ITENSNOTAENTRADA",  "ENTREGAPEDCOMPRAREALIZADO",  "ITENSDEVOLVIDOSNFENTRADA", "MOVTOLOTEPRODUTO",
    "MOVTONUMEROSERIEPRODUTO", "TITULOPAGARRECEBER", "PARCPAGARRECEBER", "APROPRIACAOCLASSFINANCEIRA",
    "APROPRIACAOCENTROCUSTO", "APROPRIACAOAREAS", "NOTASPEDIDOCOMPRA",
};

// The typed rows of a level as text, "FIELD=value;" each, as the dataset
// shows them.
using TLinhasNivel = std::multiset<std::string>;

class NotaEntradaServidor : public ::testing::Test {
protected:
  void SetUp() override {
    Executa(Banco.Banco, CadastrosNotaEntrada);
    EntraComoAdministrador(*Conexao);
    Modulo.ParentConnection = Conexao.get();
    Modulo.ChildName = "DMCadNotaEntrada";
  }

  std::unique_ptr<TKvClientDataSet> Provedor(const std::string& Nome, const std::map<std::string, TValor>& Valores) {
    auto D = std::make_unique<TKvClientDataSet>();
    D->RemoteServer = &Modulo;
    D->ProviderName = Nome;
    D->FetchParams();
    for (const auto& [Parametro, Valor] : Valores) D->Params.ParamByName(Parametro).Value = Valor;
    return D;
  }
  void AbreNota(int Pk) {
    Detalhes.clear();
    Nota = Provedor("dspCadNotaEntrada",
                    {{"TipoSelect", TValor::Inteiro32(3)}, {"pk", TValor::Inteiro32(Pk)}, {"FK_EMPRESAS", TValor::Inteiro32(1)}});
    Nota->Abre();
    for (const auto& [Query, Mestre] : NiveisEntrada) {
      auto& D = Detalhes[Query];
      D = std::make_unique<TKvClientDataSet>();
      TClientDataSet& M = *Mestre ? static_cast<TClientDataSet&>(*Detalhes[Mestre]) : *Nota;
      D->SetDataSetField(&M.FieldByName(Query));
    }
  }
  // The invoice Pk numbered Numero with the rows given, as the form types
  // them; what each typed field shows is kept by level.
  void DigitaNota(int Pk, int Numero, const std::vector<TLinhaNota>& Linhas) {
    AbreNota(Pk);
    Digitado.clear();
    Nota->Append();
    Nota->FieldByName("PK").SetAsInteger(Pk);
    Nota->FieldByName("FK_EMPRESAS").SetAsInteger(1);
    Nota->FieldByName("FK_ENTIDADES").SetAsInteger(10);
    Nota->FieldByName("CODIGONOTA").SetAsInteger(Numero);
    Nota->FieldByName("SERIENOTA").SetAsString("1");
    Nota->FieldByName("VALORTOTAL").SetAsString("1234.57");
    Nota->FieldByName("TOTALPESOBRUTO").SetAsString("12.345");
    Nota->FieldByName("PERCDESCONTO").SetAsString("2.1234");
    Nota->FieldByName("MENSAGEM").SetAsString("RECEBIDO NA DOCA 2");
    Nota->FieldByName("DATAEMISSAO").SetValue(TValor::Data(EncodeDate(2026, 3, 10)));
    for (const TLinhaNota& L : Linhas) {
      TKvClientDataSet& D = *Detalhes[L.Query];
      D.Append();
      if (L.Pk) D.FieldByName("PK").SetAsInteger(L.Pk);
      for (const auto& [Campo, Texto] : L.Valores) D.FieldByName(Campo).SetAsString(Texto);
      D.Post();
      std::string Texto;
      for (const auto& [Campo, Valor] : L.Valores) Texto += Campo + "=" + D.FieldByName(Campo).AsString() + ";";
      Digitado[L.Query].insert(Texto);
    }
    Nota->Post();
  }
  // Every row of the nest as read, with the fields typed at its level.
  std::map<std::string, TLinhasNivel> LidoDaNota(const std::vector<TLinhaNota>& Linhas) {
    std::map<std::string, std::vector<std::string>> Campos;
    for (const TLinhaNota& L : Linhas)
      if (Campos[L.Query].empty())
        for (const auto& [Campo, Valor] : L.Valores) Campos[L.Query].push_back(Campo);
    std::map<std::string, TLinhasNivel> Lido;
    const auto LeNivel = [&](const std::string& Query) {
      TKvClientDataSet& D = *Detalhes[Query];
      for (D.First(); !D.Eof(); D.Next()) {
        std::string Texto;
        for (const std::string& Campo : Campos[Query]) Texto += Campo + "=" + D.FieldByName(Campo).AsString() + ";";
        Lido[Query].insert(Texto);
      }
    };
    for (const auto& [Query, Mestre] : NiveisEntrada) {
      if (*Mestre) continue;
      TKvClientDataSet& D = *Detalhes[Query];
      for (D.First(); !D.Eof(); D.Next()) {
        for (const auto& [Detalhe, DoMestre] : NiveisEntrada)
          if (Query == DoMestre) LeNivel(Detalhe);
      }
      LeNivel(Query);
    }
    return Lido;
  }
  // The order's situation after the receipts of the list's orders; the
  // number of orders changed.
  int MudaStatusPedidos() {
    auto Status = Provedor("dspStatusPedidoNotaEntrada", {{"CFK_PEDIDOS", TValor::Texto("1;")}});
    Status->Abre();
    return Status->FieldByName("IRESULT").AsInteger();
  }
  std::string Valor(const std::string& Sql) { return Linhas(Banco.Banco, Sql).at(0).at(0); }
  std::string SituacaoPedido() { return Valor("select FK_SITUACAOPEDIDO from PEDIDOCOMPRA where PK = 1"); }
  int Quantos(const char* Tabela) { return std::stoi(Valor(std::string("select count(*) from ") + Tabela)); }
  bool GravaComStatus() {
    return Nota->GravaComTransacao({}, [&] { MudaStatusPedidos(); });
  }

  TServidorTeste Servidor;
  TBancoTeste Banco{Servidor.Arquivo()};
  std::unique_ptr<TKvSocketConnection> Conexao = Servidor.Conecta();
  TKvSharedConnection Modulo;
  std::unique_ptr<TKvClientDataSet> Nota;
  std::map<std::string, std::unique_ptr<TKvClientDataSet>> Detalhes;
  std::map<std::string, TLinhasNivel> Digitado;
};

}  // namespace

TEST_F(NotaEntradaServidor, NinhoGravadoNumaSoAplicacaoELidoIgualEExcluido) {
  const std::vector<TLinhaNota> Ninho = NotaCompleta("3.123456", "4");
  DigitaNota(100, 900, Ninho);
  ASSERT_TRUE(Nota->GravaComTransacao()) << Nota->UltimoErro();

  // Stored exactly at each column's scale; every row sent without a key has
  // one; each item's product code is its grid product's.
  EXPECT_EQ(Linhas(Banco.Banco, "select VALORTOTAL, TOTALPESOBRUTO, PERCDESCONTO, MENSAGEM from NOTAFISCALENTRADA"),
            (TLinhas{{"1234.57", "12.345", "2.1234", "RECEBIDO NA DOCA 2"}}));
  EXPECT_EQ(Linhas(Banco.Banco, "select PK, QUANTIDADEITEM, VALORUNITARIO, CODIGOPRODUTO from ITENSNOTAENTRADA"
                                " order by PK"),
            (TLinhas{{"200", "3.123456", "10.654321", "P1"}, {"201", "4.000000", "10.654321", "P2"}}));
  const std::map<std::string, int> Contagem = {
      {"ITENSNOTAENTRADA", 2},        {"ENTREGAPEDCOMPRAREALIZADO", 2}, {"ITENSDEVOLVIDOSNFENTRADA", 2},
      {"MOVTOLOTEPRODUTO", 4},        {"MOVTONUMEROSERIEPRODUTO", 4},   {"TITULOPAGARRECEBER", 1},
      {"PARCPAGARRECEBER", 3},        {"APROPRIACAOCLASSFINANCEIRA", 1}, {"APROPRIACAOCENTROCUSTO", 1},
      {"APROPRIACAOAREAS", 1},        {"NOTASPEDIDOCOMPRA", 1}};
  for (const auto& [Tabela, N] : Contagem) {
    SCOPED_TRACE(Tabela);
    EXPECT_EQ(Valor("select count(*) || ' ' || count(distinct PK) from " + Tabela),
              std::to_string(N) + " " + std::to_string(N));
  }
  EXPECT_EQ(Valor("select list(distinct FK_ITENSNOTAENTRADA) from (select FK_ITENSNOTAENTRADA from MOVTOLOTEPRODUTO"
                  " order by 1)"),
            "200,201");

  AbreNota(100);
  ASSERT_EQ(Nota->RecordCount(), 1);
  EXPECT_EQ(Nota->FieldByName("NOME").AsString(), "ACO FORTE");
  EXPECT_EQ(Nota->FieldByName("PEDIDOSCOMPRA").AsString(), "Pedidos: 701");
  EXPECT_EQ(Nota->FieldByName("MENSAGEM").AsString(), "RECEBIDO NA DOCA 2");
  EXPECT_EQ(LidoDaNota(Ninho), Digitado);
  EXPECT_EQ(Detalhes["QItensNota"]->FieldByName("QTDEPEDIDO").AsString(),
            Detalhes["QEntregaPedido"]->FieldByName("QUANTIDADEENTREGUE").AsString());
  EXPECT_EQ(Detalhes["QEntregaPedido"]->FieldByName("FK_PEDIDOCOMPRA").AsString(), "1");
  EXPECT_EQ(Detalhes["QParcelasPagar"]->FieldByName("STATUSATUAL").AsString(), "Em Aberto");

  Nota->Delete();
  ASSERT_TRUE(Nota->GravaComTransacao()) << Nota->UltimoErro();
  EXPECT_EQ(Quantos("NOTAFISCALENTRADA"), 0);
  for (const char* Tabela : TabelasNotaEntrada) EXPECT_EQ(Quantos(Tabela), 0) << Tabela;
}

// A receipt of part of the order moves it to partly invoiced, a second one
// of the rest to invoiced, each in its save's transaction; deleting the
// second returns it to partly invoiced; a save that fails after the
// situations changed leaves invoice and order as they were.
TEST_F(NotaEntradaServidor, SituacaoDoPedidoNaTransacaoDaGravacao) {
  DigitaNota(100, 900, ItemRecebido(200, 1, 11, "4", 51, 1, 1));
  ASSERT_TRUE(GravaComStatus()) << Nota->UltimoErro();
  EXPECT_EQ(SituacaoPedido(), "6");

  std::vector<TLinhaNota> Resto = ItemRecebido(210, 1, 11, "6", 52, 3, 3);
  for (TLinhaNota& L : ItemRecebido(211, 2, 12, "4", 52, 3, 3)) Resto.push_back(std::move(L));
  DigitaNota(101, 901, Resto);
  int Mudados = 0;
  EXPECT_THROW(Nota->GravaComTransacao({}, [&] {
    Mudados = MudaStatusPedidos();
    throw std::runtime_error("Falha depois das situações.");
  }),
               std::runtime_error);
  EXPECT_EQ(Mudados, 1);
  EXPECT_EQ(SituacaoPedido(), "6");
  EXPECT_EQ(Quantos("NOTAFISCALENTRADA"), 1);
  EXPECT_EQ(Quantos("ENTREGAPEDCOMPRAREALIZADO"), 1);

  DigitaNota(101, 901, Resto);
  ASSERT_TRUE(GravaComStatus()) << Nota->UltimoErro();
  EXPECT_EQ(SituacaoPedido(), "5");

  AbreNota(101);
  Nota->Delete();
  ASSERT_TRUE(GravaComStatus()) << Nota->UltimoErro();
  EXPECT_EQ(SituacaoPedido(), "6");
  EXPECT_EQ(Quantos("NOTAFISCALENTRADA"), 1);
}
