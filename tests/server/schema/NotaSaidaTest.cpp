// The outgoing invoice in the database: keys for the rows inserted without
// one, the goods kind of a new invoice, and the procedures that the invoice
// module reads and its save runs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/db/ErroBanco.h"
#include "tests/server/comum/BancoTeste.h"

namespace {

std::string ValorDaNota(TBancoTeste& B, const std::string& Sql) { return Linhas(B.Banco, Sql).at(0).at(0); }

// The message of the database's error of a statement; empty when none.
std::string ErroNaNota(TBancoTeste& B, const std::string& Comando) {
  try {
    Executa(B.Banco, {Comando});
  } catch (const EKvErroBanco& E) {
    return E.what();
  }
  return "";
}

// Customer 10; fiscal natures 1 (bills) and 2 (does not). Sales orders of
// company 1: 1 (number 501: item 11 of 10 billing, item 12 of 5 not), 2
// (502: item 21 of 4 with its breakdown row 1), 3 (503: item 31 of 10, in
// situation 5), 4 (504: item 41, cancelled), 5 (505: only the non-billing
// item 51, in situation 5). Outgoing invoices 100 (items 1001 to 1003) and
// 200 (item 2001), sellers 1 and 2.
std::unique_ptr<TBancoTeste> BancoDeNotas() {
  auto B = std::make_unique<TBancoTeste>(CopiaBancoModelo());
  Executa(B->Banco,
          {"insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
           "insert into NATUREZAFISCAL (PK, FK_EMPRESAS, CODIGONATUREZA, FATURAMENTO) values (1, 1, '5.101', 'S')",
           "insert into NATUREZAFISCAL (PK, FK_EMPRESAS, CODIGONATUREZA, FATURAMENTO) values (2, 1, '5.949', 'N')",
           "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO)"
           " values (1, 1, 10, 501, 2)",
           "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO)"
           " values (2, 1, 10, 502, 1)",
           "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO)"
           " values (3, 1, 10, 503, 5)",
           "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO)"
           " values (4, 1, 10, 504, 3)",
           "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO)"
           " values (5, 1, 10, 505, 5)",
           "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, QUANTIDADE, FK_NATUREZAFISCAL)"
           " values (11, 1, 1, 10, 1)",
           "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, QUANTIDADE, FK_NATUREZAFISCAL)"
           " values (12, 1, 2, 5, 2)",
           "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, QUANTIDADE, FK_NATUREZAFISCAL)"
           " values (21, 2, 1, 4, 1)",
           "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, QUANTIDADE, FK_NATUREZAFISCAL)"
           " values (31, 3, 1, 10, 1)",
           "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, QUANTIDADE, FK_NATUREZAFISCAL)"
           " values (41, 4, 1, 1, 1)",
           "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, QUANTIDADE, FK_NATUREZAFISCAL)"
           " values (51, 5, 1, 1, 2)",
           "insert into DESMEMBROITENSPEDVENDA (PK, FK_ITENSPEDIDOVENDA, PERCENTUAL) values (1, 21, 100)",
           "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA) values (100, 1, 10, 9001)",
           "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA) values (200, 1, 10, 9002)",
           "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM) values (1001, 100, 1)",
           "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM) values (1002, 100, 2)",
           "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM) values (1003, 100, 3)",
           "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM) values (2001, 200, 1)",
           "insert into VENDEDOR (PK, CODIGO, NOME) values (1, 1, 'ANA')",
           "insert into VENDEDOR (PK, CODIGO, NOME) values (2, 2, 'BRUNO')"});
  return B;
}

// A realised delivery of an invoice item, of an order item or of a
// breakdown row (0: none).
std::string Entrega(int ItemNota, int ItemPedido, int Desmembro, const char* Quantidade) {
  auto Chave = [](int K) { return K ? std::to_string(K) : std::string("null"); };
  return "insert into ENTREGAPEDVENDAREALIZADO (FK_ITENSNOTAFISCALSAIDA, FK_ITENSPEDIDOVENDA,"
         " FK_DESMEMBROITENSPEDVENDA, QUANTIDADEENTREGUE) values (" + std::to_string(ItemNota) + ", " +
         Chave(ItemPedido) + ", " + Chave(Desmembro) + ", " + Quantidade + ")";
}

std::string PedidosDaNota(TBancoTeste& B, int Nota, const char* Tipo) {
  return ValorDaNota(B, "select CRESULT from P_PEDIDOSNOTAFISCAL(" + std::to_string(Nota) + ", '" + Tipo + "')");
}

std::string Situacoes(TBancoTeste& B) {
  return ValorDaNota(B, "select list(FK_SITUACAOPEDIDO, ' ') from (select FK_SITUACAOPEDIDO from PEDIDOVENDA order by PK)");
}

}  // namespace

TEST(NotaSaida, LinhasSemChaveGanhamUma) {
  auto B = BancoDeNotas();
  Executa(B->Banco, {"insert into TITULOPAGARRECEBER (PK, PAGARRECEBER, FK_NOTAFISCALSAIDA) values (500, 'R', 100)",
                     "insert into LOTEPRODUTO (PK, NUMERO) values (1, 'L1')"});
  const struct {
    const char* Tabela;
    const char* Colunas;
    const char* Valores;
  } Casos[] = {
      {"ENTREGAPEDVENDAREALIZADO", "FK_ITENSNOTAFISCALSAIDA, QUANTIDADEENTREGUE", "1001, 1"},
      {"ITENSDEVOLVIDOSNFSAIDA", "FK_ITENSNOTASAIDA, QUANTIDADE", "1001, 1"},
      {"ITENSDECLARACAOIMPORTACAO", "FK_ITENSNOTAFISCALSAIDA, NUMEROADICAO", "1001, 1"},
      {"MOVTOLOTEPRODUTO", "FK_ITENSNOTAFISCALSAIDA, FK_LOTEPRODUTO", "1001, 1"},
      {"MOVTONUMEROSERIEPRODUTO", "FK_ITENSNOTAFISCALSAIDA, FK_EMPRESAS", "1001, 1"},
      {"ITENSNOTAEXPORTACAO", "FK_ITENSNOTAFISCALSAIDA, REGISTROEXPORTACAO", "1001, 'RE'"},
      {"DETALHAMENTOCOMBUSTIVEL", "FK_ITENSNOTAFISCALSAIDA, CODIGOANP", "1001, 1"},
      {"ITENSNOTASITENSLOCACAO", "FK_ITENSNOTAREMESSA", "1001"},
      {"PARCPAGARRECEBER", "FK_TITULOPAGARRECEBER, VALORPARCELA", "500, 10"},
      {"APROPRIACAOCLASSFINANCEIRA", "FK_TITULOPAGARRECEBER, PERCENTUAL", "500, 50"},
      {"APROPRIACAOAREAS", "FK_TITULOPAGARRECEBER, PERCENTUAL", "500, 50"},
      {"APROPRIACAOCENTROCUSTO", "FK_TITULOPAGARRECEBER, PERCENTUAL", "500, 50"},
      {"ENDERECOSNFSAIDA", "FK_NOTAFISCALSAIDA, FK_TIPOENDERECO", "100, 2"},
      {"NFSREFERENCIADASMANUAL", "FK_NOTAFISCALSAIDA, NUMERONOTA", "100, 1"},
      {"DECLARACAOIMPORTACAO", "FK_NOTAFISCALSAIDA, NUMERO", "100, '1'"},
      {"NOTASPEDIDOVENDA", "FK_NOTAFISCALSAIDA, FK_PEDIDOVENDA", "100, 1"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Tabela);
    for (int Vez = 0; Vez < 2; ++Vez)
      Executa(B->Banco, {std::string("insert into ") + C.Tabela + " (" + C.Colunas + ") values (" + C.Valores + ")"});
    EXPECT_EQ(ValorDaNota(*B, std::string("select count(distinct PK) || ' ' || count(*) from ") + C.Tabela), "2 2");
  }
}

// A new invoice without its kind is a goods invoice; one that names it keeps it.
TEST(NotaSaida, NotaNovaSemTipoEhDeMercadorias) {
  auto B = BancoDeNotas();
  Executa(B->Banco, {"insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, NOTASERVICO) values (300, 1, 'S')"});
  EXPECT_EQ(Linhas(B->Banco, "select PK, NOTASERVICO from NOTAFISCALSAIDA order by PK"),
            (TLinhas{{"100", "N"}, {"200", "N"}, {"300", "S"}}));
}

// The orders of an invoice: none, one by its link alone, three (one through
// a breakdown row, one reached twice); the purchase orders of an incoming
// invoice; a long list cut at 1000 characters.
TEST(NotaSaida, PedidosDaNotaFiscal) {
  auto B = BancoDeNotas();
  EXPECT_EQ(PedidosDaNota(*B, 100, "S"), "");
  Executa(B->Banco, {"insert into NOTASPEDIDOVENDA (FK_NOTAFISCALSAIDA, FK_PEDIDOVENDA) values (200, 3)"});
  EXPECT_EQ(PedidosDaNota(*B, 200, "S"), "Pedidos: 503");
  Executa(B->Banco, {Entrega(1001, 11, 0, "2"), Entrega(1002, 11, 0, "1"), Entrega(1003, 0, 1, "1"),
                     "insert into NOTASPEDIDOVENDA (FK_NOTAFISCALSAIDA, FK_PEDIDOVENDA) values (100, 3)",
                     "insert into NOTASPEDIDOVENDA (FK_NOTAFISCALSAIDA, FK_PEDIDOVENDA) values (100, 1)"});
  EXPECT_EQ(PedidosDaNota(*B, 100, "S"), "Pedidos: 501, 502, 503");
  EXPECT_EQ(PedidosDaNota(*B, 100, "E"), "");

  Executa(B->Banco,
          {"insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, CODIGONOTA) values (100, 1, 77)",
           "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, CODITEM) values (1, 100, 1)",
           "insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, CODIGOPEDIDO) values (1, 1, 9)",
           "insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, CODIGOPEDIDO) values (2, 1, 7)",
           "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA) values (1, 1)",
           "insert into ENTREGAPEDCOMPRAREALIZADO (PK, FK_ITENSNOTAENTRADA, FK_ITENSPEDIDOCOMPRA, QUANTIDADEENTREGUE)"
           " values (1, 1, 1, 3)",
           "insert into NOTASPEDIDOCOMPRA (PK, FK_NOTAFISCALENTRADA, FK_PEDIDOCOMPRA) values (1, 100, 2)"});
  EXPECT_EQ(PedidosDaNota(*B, 100, "E"), "Pedidos: 7, 9");
  EXPECT_EQ(PedidosDaNota(*B, 100, "S"), "Pedidos: 501, 502, 503");

  Executa(B->Banco, {"insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA)"
                     " select 1000 + N, 1, 100000 + N from (select first 200 row_number() over () - 1 as N from RDB$TYPES)",
                     "insert into NOTASPEDIDOVENDA (FK_NOTAFISCALSAIDA, FK_PEDIDOVENDA)"
                     " select 200, PK from PEDIDOVENDA where PK >= 1000"});
  const std::string Longa = PedidosDaNota(*B, 200, "S");
  EXPECT_EQ(Longa.size(), 1000u);
  EXPECT_EQ(Longa.substr(0, 33), "Pedidos: 503, 100000, 100001, 100");
}

// What an invoice item delivered: two rows summed, returns counted as their
// absolute sum, none as 0, of an outgoing and an incoming item.
TEST(NotaSaida, QuantidadeFaturadaDoPedido) {
  auto B = BancoDeNotas();
  Executa(B->Banco,
          {Entrega(1001, 11, 0, "2.5"), Entrega(1001, 0, 1, "1.25"), Entrega(1002, 11, 0, "-1"),
           Entrega(1002, 11, 0, "-0.5"),
           "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS) values (1, 1)",
           "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA) values (1001, 1)",
           "insert into ENTREGAPEDCOMPRAREALIZADO (PK, FK_ITENSNOTAENTRADA, QUANTIDADEENTREGUE) values (1, 1001, 4)",
           "insert into ENTREGAPEDCOMPRAREALIZADO (PK, FK_ITENSNOTAENTRADA, QUANTIDADEENTREGUE) values (2, 1001, 2)"});
  const struct {
    int Item;
    const char* Tipo;
    const char* Quantidade;
  } Casos[] = {{1001, "S", "3.750000"}, {1002, "S", "1.500000"}, {1003, "S", "0.000000"},
               {1001, "E", "6.000000"}, {1002, "E", "0.000000"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Item) + C.Tipo);
    EXPECT_EQ(ValorDaNota(*B, "select NRESULT from PROC_QTDEFATURADAPEDIDO(" + std::to_string(C.Item) + ", '" +
                                  C.Tipo + "')"),
              C.Quantidade);
  }
}

// The current status of an installment from its history rows, or from what
// is open of it when it has none.
TEST(NotaSaida, StatusAtualDaParcela) {
  auto B = BancoDeNotas();
  Executa(B->Banco, {"insert into TITULOPAGARRECEBER (PK, PAGARRECEBER, FK_NOTAFISCALSAIDA) values (500, 'R', 100)"});
  const struct {
    const char* Aberto;
    std::vector<std::pair<int, const char*>> Historico;  // status, date
    const char* Status;
  } Casos[] = {
      {"10.00", {}, "1"},
      {"0.00", {}, "11"},
      {"null", {}, "11"},
      {"10.00", {{4, "2026-03-01"}}, "4"},
      {"10.00", {{2, "2026-03-02"}, {10, "2026-03-01"}}, "2"},
      {"10.00", {{10, "2026-03-01"}, {2, "2026-03-02"}}, "2"},
      {"0.00", {{10, "2026-03-01"}, {11, "2026-03-01"}}, "11"},
      {"0.00", {{11, "2026-03-01"}, {10, "2026-03-01"}}, "11"},
  };
  int Parcela = 0;
  for (const auto& C : Casos) {
    SCOPED_TRACE(++Parcela);
    Executa(B->Banco, {"insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, VALOREMABERTOPARCELA) values (" +
                       std::to_string(Parcela) + ", 500, " + C.Aberto + ")"});
    for (const auto& [Status, Dia] : C.Historico)
      Executa(B->Banco, {"insert into HISTORICOPARCPAGARRECEBER (FK_PARCPAGARRECEBER, FK_STATUSPARCPAGARRECEBER, DATA)"
                         " values (" + std::to_string(Parcela) + ", " + std::to_string(Status) + ", '" + Dia + "')"});
    EXPECT_EQ(Linhas(B->Banco, "select FK_STATUS from PROC_STATUSATUALPARCTITULO(" + std::to_string(Parcela) + ")"),
              TLinhas{{C.Status}});
  }
  EXPECT_TRUE(Linhas(B->Banco, "select FK_STATUS from PROC_STATUSATUALPARCTITULO(999)").empty());
}

// The orders after invoice 100 delivers order 1 fully (its non-billing item
// not counted), order 2 in part through its breakdown row and the cancelled
// order 4; order 3 (invoiced before, nothing delivered now) goes back by
// the company's approval of orders, order 5 has no billing item. Deleting
// the invoice takes orders 1 and 2 back the same way.
TEST(NotaSaida, SituacaoDosPedidosFaturados) {
  const struct {
    const char* Aprovacao;
    const char* Depois;
    const char* DepoisDaExclusao;
  } Casos[] = {{"S", "5 6 2 3 5", "2 2 2 3 5"}, {"N", "5 6 1 3 5", "1 1 1 3 5"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Aprovacao);
    auto B = BancoDeNotas();
    Executa(B->Banco, {"update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, APROVACAOPEDIDOVENDA) values (1, 1, '" +
                           std::string(C.Aprovacao) + "') matching (FK_EMPRESAS)",
                       Entrega(1001, 11, 0, "6"), Entrega(1002, 11, 0, "4"), Entrega(1003, 0, 1, "1"),
                       Entrega(1003, 41, 0, "1")});
    const char* const Todos = "select IRESULT from PROC_MUDASTATUSPEDIDOSVENDA('1;2;3;4;5;')";
    EXPECT_EQ(ValorDaNota(*B, Todos), "3");
    EXPECT_EQ(Situacoes(*B), C.Depois);
    EXPECT_EQ(ValorDaNota(*B, Todos), "0");

    Executa(B->Banco, {"delete from NOTAFISCALSAIDA where PK = 100"});
    EXPECT_EQ(ValorDaNota(*B, Todos), "2");
    EXPECT_EQ(Situacoes(*B), C.DepoisDaExclusao);
  }
}

// The seller rows of an invoice take its receivable title (not a payable
// one); a title deleted lets go of them.
TEST(NotaSaida, TituloDosVendedoresDaNota) {
  auto B = BancoDeNotas();
  Executa(B->Banco, {"insert into TITULOPAGARRECEBER (PK, PAGARRECEBER, FK_NOTAFISCALSAIDA) values (400, 'P', 100)",
                     "insert into TITULOPAGARRECEBER (PK, PAGARRECEBER, FK_NOTAFISCALSAIDA) values (500, 'R', 100)",
                     "insert into VENDEDORNOTAFISCAL (PK, FK_NOTAFISCALSAIDA, FK_VENDEDOR) values (1, 100, 1)",
                     "insert into VENDEDORNOTAFISCAL (PK, FK_NOTAFISCALSAIDA, FK_VENDEDOR) values (2, 100, 2)",
                     "insert into VENDEDORNOTAFISCAL (PK, FK_NOTAFISCALSAIDA, FK_VENDEDOR) values (3, 200, 1)"});
  const auto Titulos = [&] {
    return ValorDaNota(*B, "select list(coalesce(FK_TITULOPAGARRECEBER, 0), ' ')"
                           " from (select FK_TITULOPAGARRECEBER from VENDEDORNOTAFISCAL order by PK)");
  };
  EXPECT_EQ(ValorDaNota(*B, "select IRESULT from P_SETATITULOVENDEDORNF(100)"), "2");
  EXPECT_EQ(Titulos(), "500 500 0");
  EXPECT_EQ(ValorDaNota(*B, "select IRESULT from P_SETATITULOVENDEDORNF(100)"), "0");
  Executa(B->Banco, {"delete from TITULOPAGARRECEBER where PK = 500"});
  EXPECT_EQ(Titulos(), "0 0 0");
  Executa(B->Banco, {"insert into TITULOPAGARRECEBER (PK, PAGARRECEBER, FK_NOTAFISCALSAIDA) values (501, 'R', 100)"});
  EXPECT_EQ(ValorDaNota(*B, "select IRESULT from P_SETATITULOVENDEDORNF(100)"), "2");
  EXPECT_EQ(Titulos(), "501 501 0");
}

// The per-item seller rows linked to the items a list names; a list with a
// malformed pair, a row that does not exist or an item of another invoice
// changes nothing.
TEST(NotaSaida, ItensDosVendedoresDaNota) {
  auto B = BancoDeNotas();
  Executa(B->Banco, {"insert into VENDEDORNOTAFISCAL (PK, FK_NOTAFISCALSAIDA, FK_VENDEDOR) values (1, 100, 1)",
                     "insert into ITENSVENDEDORNOTA (PK, FK_VENDEDORNOTAFISCAL) values (17, 1)",
                     "insert into ITENSVENDEDORNOTA (PK, FK_VENDEDORNOTAFISCAL) values (18, 1)"});
  const auto Itens = [&] {
    return ValorDaNota(*B, "select list(coalesce(FK_ITENSNOTAFISCALSAIDA, 0), ' ')"
                           " from (select FK_ITENSNOTAFISCALSAIDA from ITENSVENDEDORNOTA order by PK)");
  };
  const struct {
    const char* Lista;
    const char* Erro;
    const char* Itens;
  } Casos[] = {
      {"17|1002;x|1;", "Lista de pares de chaves inválida: x|1", "0 0"},
      {"17|1002;18", "Lista de pares de chaves inválida: 18", "0 0"},
      {"17|1002;19|1001;", "Item 1001 não pertence à nota do vendedor do item 19.", "0 0"},
      {"17|1002;18|2001;", "Item 2001 não pertence à nota do vendedor do item 18.", "0 0"},
      {"", "", "0 0"},
      {" 17|1001 ;\r\n18|1003;", "", "1001 1003"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Lista);
    const std::string Erro = ErroNaNota(*B, std::string("execute procedure P_AJUSTAITENSVENDEDORNOTA('") + C.Lista + "')");
    if (*C.Erro) {
      EXPECT_NE(Erro.find(C.Erro), std::string::npos) << Erro;
    } else {
      EXPECT_EQ(Erro, "");
    }
    EXPECT_EQ(Itens(), C.Itens);
  }
}

// An incoming item of 10 (item 1 of invoice 503) given back 4 and 6 on two
// rows: a third row, or a row raised above what is left, is refused with
// what is left; lowering a row or a row of another item goes.
TEST(NotaSaida, DevolucaoAcimaDoSaldoRecusada) {
  auto B = BancoDeNotas();
  Executa(B->Banco, {"insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA) values (3, 1, 10, 503)",
                     "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, CODITEM, QUANTIDADEITEM)"
                     " values (301, 3, 1, 10)",
                     "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, CODITEM, QUANTIDADEITEM)"
                     " values (302, 3, 2, 1)",
                     "insert into ITENSDEVOLVIDOSNFSAIDA (PK, FK_ITENSNOTAENTRADA, FK_ITENSNOTASAIDA, QUANTIDADE)"
                     " values (900, 301, 1001, 4)"});
  const struct {
    const char *Comando, *Erro;
  } Casos[] = {
      {"insert into ITENSDEVOLVIDOSNFSAIDA (FK_ITENSNOTAENTRADA, FK_ITENSNOTASAIDA, QUANTIDADE) values (301, 1002, 6)",
       ""},
      {"insert into ITENSDEVOLVIDOSNFSAIDA (FK_ITENSNOTAENTRADA, FK_ITENSNOTASAIDA, QUANTIDADE) values (301, 1003, 0.5)",
       "Quantidade devolvida acima do saldo do item 1 da Nota Fiscal de Entrada 503: 0.000 a devolver."},
      {"update ITENSDEVOLVIDOSNFSAIDA set QUANTIDADE = 5 where PK = 900",
       "Quantidade devolvida acima do saldo do item 1 da Nota Fiscal de Entrada 503: 4.000 a devolver."},
      {"update ITENSDEVOLVIDOSNFSAIDA set QUANTIDADE = 3 where PK = 900", ""},
      {"insert into ITENSDEVOLVIDOSNFSAIDA (FK_ITENSNOTAENTRADA, FK_ITENSNOTASAIDA, QUANTIDADE) values (302, 1003, 1)",
       ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Comando);
    const std::string Erro = ErroNaNota(*B, C.Comando);
    if (*C.Erro) {
      EXPECT_NE(Erro.find(C.Erro), std::string::npos) << Erro;
    } else {
      EXPECT_EQ(Erro, "");
    }
  }
  EXPECT_EQ(ValorDaNota(*B, "select sum(QUANTIDADE) from ITENSDEVOLVIDOSNFSAIDA where FK_ITENSNOTAENTRADA = 301"),
            "9.000000");
}

// The earlier service invoices that count towards the retentions of invoice
// 700 of 15/03/2025 (series 71): customer 10's invoices of March before that
// day, and of that day those below its number in its series, or all of them
// while it has no number yet; never a cancelled or denied one, another
// customer's, or invoice 700 itself.
TEST(NotaSaida, RetencoesAnterioresDoMesDoCliente) {
  auto B = BancoDeNotas();
  Executa(B->Banco, {"insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS) values (11, 11, 'OUTRO', 'S', 1)",
                     "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA) values (71, 1, 71)",
                     "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA) values (72, 1, 72)"});
  const auto Nota = [](int Pk, int Cliente, const char* Data, int Serie, int Numero, const char* Status,
                       const char* Valor, const char* Pis) {
    return "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, DATAEMISSAO, FK_SERIENOTA, CODIGONOTA,"
           " STATUSNOTA, VALORSERVICO, VALORPISRETIDO) values (" +
           std::to_string(Pk) + ", 1, " + std::to_string(Cliente) + ", '" + Data + "', " + std::to_string(Serie) +
           ", " + std::to_string(Numero) + ", '" + Status + "', " + Valor + ", " + Pis + ")";
  };
  Executa(
      B->Banco,
      {Nota(700, 10, "2025-03-15", 71, 40, "N", "999", "9"), Nota(701, 10, "2025-03-01", 72, 90, "N", "100", "0.65"),
       Nota(702, 10, "2025-02-28", 71, 10, "N", "1000", "6.50"),
       Nota(703, 10, "2025-03-15", 71, 39, "N", "200", "1.30"), Nota(704, 10, "2025-03-15", 71, 41, "N", "400", "2.60"),
       Nota(705, 10, "2025-03-15", 72, 5, "N", "800", "5.20"),
       Nota(706, 10, "2025-03-10", 71, 20, "C", "1600", "10.40"),
       Nota(707, 10, "2025-03-11", 71, 21, "D", "3200", "20.80"),
       Nota(708, 11, "2025-03-12", 71, 22, "N", "6400", "41.60"),
       Nota(709, 10, "2025-03-16", 71, 30, "N", "12800", "83.20")});
  const struct {
    const char* Numero;
    const char* Base;
    const char* Pis;
  } Casos[] = {
      {"40", "300.000000", "1.950000"},  // 701 and 703
      {"0", "1500.000000", "9.750000"},  // 701, 703, 704 and 705: not yet numbered
      {"null", "1500.000000", "9.750000"},
      {"39", "100.000000", "0.650000"},  // 701 only
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Numero);
    EXPECT_EQ(Linhas(B->Banco, std::string("select NBASEANTERIOR, NVALORPISRETIDO from P_RETENCOESANTERIORESNFSERVICO("
                                           "'2025-03-15', ") +
                                   C.Numero + ", 71, 10, 700)"),
              (TLinhas{{C.Base, C.Pis}}));
  }
}

// The customer's data on the invoice come from its registration: a company
// gives its CNPJ and state registration (its stray CPF and RG left out), its
// commercial phone before the residential one of a lower key, its fax and
// its NF-e e-mail; a person its CPF, RG and registration; a foreigner its
// document. What an insert gives is kept, what it leaves empty is filled; a
// change of customer refills what the update leaves as it was; an update of
// the data alone (the customer data dialog) keeps them.
TEST(NotaSaida, DadosDoClienteDoCadastro) {
  auto B = BancoDeNotas();
  Executa(
      B->Banco,
      {"insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS, PESSOAJURIDICA, CNPJ, INSCRICAOESTADUAL,"
       " CPF, RG, INSCRICAOCCM) values (20, 20, 'CONSTRUTORA HORIZONTE LTDA', 'S', 1, 'S', '11.444.777/0001-61',"
       " '110.042.490.114', '111.111.111-11', '11.111.111-1', '1234567')",
       "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS, PESSOAJURIDICA, CNPJ, INSCRICAOESTADUAL,"
       " CPF, RG) values (21, 21, 'MARIA APARECIDA SOUZA', 'S', 1, 'N', '', null, '123.456.789-09',"
       " '12.345.678-9')",
       "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS, DOCUMENTOESTRANGEIRO)"
       " values (22, 22, 'BUENOS AIRES SA', 'S', 1, 'AR-30-12345678-9')",
       "insert into ENTIDADESTELEFONE (PK, FK_ENTIDADES, FK_TIPOTELEFONE, TELEFONE) values (1, 20, 1, '(19) 3232-1002')",
       "insert into ENTIDADESTELEFONE (PK, FK_ENTIDADES, FK_TIPOTELEFONE, TELEFONE) values (2, 20, 3, '(19) 3232-1001')",
       "insert into ENTIDADESTELEFONE (PK, FK_ENTIDADES, FK_TIPOTELEFONE, TELEFONE) values (3, 20, 2, '(19) 3232-1000')",
       "insert into ENTIDADESTELEFONE (PK, FK_ENTIDADES, FK_TIPOTELEFONE, TELEFONE) values (4, 21, 4, '(19) 99876-5432')",
       "insert into ENTIDADESINTERNET (PK, FK_ENTIDADES, FK_TIPOENDERECOINTERNET, ENDERECOINTERNET, EMISSAONFE)"
       " values (1, 20, 2, 'www.horizonte.com.br', 'S')",
       "insert into ENTIDADESINTERNET (PK, FK_ENTIDADES, FK_TIPOENDERECOINTERNET, ENDERECOINTERNET, EMISSAONFE)"
       " values (2, 20, 1, 'compras@horizonte.com.br', 'N')",
       "insert into ENTIDADESINTERNET (PK, FK_ENTIDADES, FK_TIPOENDERECOINTERNET, ENDERECOINTERNET, EMISSAONFE)"
       " values (3, 20, 1, 'nfe@horizonte.com.br', 'S')"});
  const std::vector<std::string> Empresa = {"CONSTRUTORA HORIZONTE LTDA",
                                            "11.444.777/0001-61",
                                            "-",
                                            "110.042.490.114",
                                            "-",
                                            "1234567",
                                            "-",
                                            "(19) 3232-1000",
                                            "(19) 3232-1001",
                                            "nfe@horizonte.com.br"};
  const std::vector<std::string> Pessoa = {
      "MARIA APARECIDA SOUZA", "-", "123.456.789-09", "-", "12.345.678-9", "-", "-", "(19) 99876-5432", "-", "-"};
  const struct {
    const char* Nome;
    std::vector<std::string> Comandos;
    std::vector<std::string> Esperado;
  } Casos[] = {
      {"empresa", {"insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES) values (300, 1, 20)"}, Empresa},
      {"pessoa", {"insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES) values (300, 1, 21)"}, Pessoa},
      {"estrangeiro",
       {"insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES) values (300, 1, 22)"},
       {"BUENOS AIRES SA", "-", "-", "-", "-", "-", "AR-30-12345678-9", "-", "-", "-"}},
      {"sem cliente",
       {"insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS) values (300, 1)"},
       {"-", "-", "-", "-", "-", "-", "-", "-", "-", "-"}},
      {"nome e e-mail dados",
       {"insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, NOMECLIENTE, EMAIL, CPF)"
        " values (300, 1, 21, 'MARIA A. SOUZA', 'maria@exemplo.com.br', '')"},
       {"MARIA A. SOUZA", "-", "123.456.789-09", "-", "12.345.678-9", "-", "-", "(19) 99876-5432", "-",
        "maria@exemplo.com.br"}},
      {"troca de cliente",
       {"insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES) values (300, 1, 21)",
        "update NOTAFISCALSAIDA set FK_ENTIDADES = 20 where PK = 300"},
       Empresa},
      {"troca de cliente com o nome",
       {"insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES) values (300, 1, 21)",
        "update NOTAFISCALSAIDA set FK_ENTIDADES = 20, NOMECLIENTE = 'HORIZONTE' where PK = 300"},
       {"HORIZONTE", "11.444.777/0001-61", "-", "110.042.490.114", "-", "1234567", "-", "(19) 3232-1000",
        "(19) 3232-1001", "nfe@horizonte.com.br"}},
      {"dados alterados e nota gravada",
       {"insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES) values (300, 1, 21)",
        "update NOTAFISCALSAIDA set NOMECLIENTE = 'MARIA A. SOUZA', RG = null where PK = 300",
        "update NOTAFISCALSAIDA set VALORFRETE = 10, FK_ENTIDADES = 21 where PK = 300"},
       {"MARIA A. SOUZA", "-", "123.456.789-09", "-", "-", "-", "-", "(19) 99876-5432", "-", "-"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    Executa(B->Banco, {"delete from NOTAFISCALSAIDA where PK = 300"});
    Executa(B->Banco, C.Comandos);
    EXPECT_EQ(Linhas(B->Banco,
                     "select coalesce(NOMECLIENTE, '-'), coalesce(CNPJ, '-'), coalesce(CPF, '-'),"
                     " coalesce(INSCESTADUAL, '-'), coalesce(RG, '-'), coalesce(INSCRICAOCCM, '-'),"
                     " coalesce(DOCUMENTOESTRANGEIRO, '-'), coalesce(TELEFONE, '-'), coalesce(FAX, '-'),"
                     " coalesce(EMAIL, '-') from NOTAFISCALSAIDA where PK = 300"),
              (TLinhas{C.Esperado}));
  }
}

// The receivables of a new invoice: in a sequential series (SEQUENCIAL 'S',
// ULTIMONUMERO 1) the title inserted with the document the client built from
// no number (empty or "0") takes the number the database assigned, padded to
// TAMANHONUMEROTITULO digits (never cut), and its installments' documents
// follow it; a number typed in a plain series keeps what the client built.
TEST(NotaSaida, DocumentoDoTituloDaNotaNumeradaPeloBanco) {
  const struct {
    const char* Nome;
    int Serie;
    const char* Numero;
    int Tamanho;
    const char* Titulo;
    const char* Parcela;
    std::vector<std::string> Esperado;
  } Casos[] = {
      {"sequencial sem documento", 50, "null", 6, "", "", {"1", "000001", "000001-1/2", "000001-2/2"}},
      {"sequencial com zero", 50, "0", 6, "0", "0", {"1", "000001", "000001-1/2", "000001-2/2"}},
      {"sequencial tamanho zero", 50, "null", 0, "", "", {"1", "1", "1-1/2", "1-2/2"}},
      {"sequencial tamanho menor", 52, "null", 6, "", "", {"1234567", "1234567", "1234567-1/2", "1234567-2/2"}},
      {"numero digitado", 51, "123", 6, "000123", "000123", {"123", "000123", "000123-1/2", "000123-2/2"}},
      {"digitado sem documento", 51, "123", 6, "77", "77", {"123", "77", "77-1/2", "77-2/2"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    auto B = BancoDeNotas();
    Executa(
        B->Banco,
        {"insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, DESCRICAO, SEQUENCIAL, ULTIMONUMERO)"
         " values (50, 1, 1, 'UM', 'S', 1)",
         "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, DESCRICAO, SEQUENCIAL) values (51, 1, 2, 'DOIS', 'N')",
         "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, DESCRICAO, SEQUENCIAL, ULTIMONUMERO)"
         " values (52, 1, 3, 'TRES', 'S', 1234567)",
         "update or insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA, TAMANHONUMEROTITULO) values (1, " +
             std::to_string(C.Tamanho) + ") matching (FK_EMPRESA)",
         "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_SERIENOTA, CODIGONOTA) values (300, 1, 10, " +
             std::to_string(C.Serie) + ", " + C.Numero + ")",
         std::string("insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, FK_ENTIDADES, FK_NOTAFISCALSAIDA,"
                     " PAGARRECEBER, DOCUMENTO, VALORTOTAL) values (30, 1, 10, 300, 'R', '") +
             C.Titulo + "', 200)",
         std::string("insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA, DOCUMENTOPARCELA,"
                     " VALORPARCELA) values (31, 30, 1, '") +
             C.Parcela + "-1/2', 100)",
         std::string("insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA, DOCUMENTOPARCELA,"
                     " VALORPARCELA) values (32, 30, 2, '") +
             C.Parcela + "-2/2', 100)"});
    EXPECT_EQ(Linhas(B->Banco,
                     "select N.CODIGONOTA, T.DOCUMENTO, P1.DOCUMENTOPARCELA, P2.DOCUMENTOPARCELA"
                     " from NOTAFISCALSAIDA N join TITULOPAGARRECEBER T on T.FK_NOTAFISCALSAIDA = N.PK"
                     " join PARCPAGARRECEBER P1 on P1.PK = 31 join PARCPAGARRECEBER P2 on P2.PK = 32"
                     " where N.PK = 300")
                  .at(0),
              C.Esperado);
  }
}
