// The delivery schedule's module and the database behind it: the balance
// still to schedule of a planned delivery kept as schedule items come, change
// and go; the orders offered for a run; the customer's delivery address; the
// keys the database gives; the columns each level writes and the packing
// types read without a company.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/db/Query.h"
#include "server/modules/Modulos.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/modules/NiveisModulo.h"

namespace {

// Each test opens its own database, loads rows by SQL and compares what the database and the
// module's queries then give back, as text. Tests that write take a copy of the model database, so
// no test sees another's rows. Most start from one fixture of orders, deliveries and a stop, whose
// keys the later statements and expected values name directly; changing a fixture row therefore
// changes the figures of several tests. Balances are never written by the tests: they write
// schedule items or planned quantities and read the balance the database made of them.
constexpr const char* ClasseProgramacao = "TRDmCadProgramacaoEntrega";

// Customer 900 with orders 1 (number 501, situation 2: delivery 101 of 10
// on item 11, delivery 102 of 4 on item 12), 2 (502, situation 2: delivery
// 201 of 3, fully scheduled by the fixture's schedule item 90), 3 (503,
// open: delivery 301 of 5) and 4 (504, cancelled: delivery 401 of 5);
// customer 901 with order 5 (505, situation 6: delivery 501 of 2). The
// schedule 1 of company 1 has stop 10 of customer 900.
const std::vector<std::string> PedidosParaProgramar = {
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE) values (900, 900, 'CLIENTE A', 'S')",
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE) values (901, 901, 'CLIENTE B', 'S')",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, FK_ENTIDADES)"
    " values (1, 1, 501, 2, 900)",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, FK_ENTIDADES)"
    " values (2, 1, 502, 2, 900)",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, FK_ENTIDADES)"
    " values (3, 1, 503, 1, 900)",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, FK_ENTIDADES)"
    " values (4, 1, 504, 3, 900)",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, FK_ENTIDADES)"
    " values (5, 1, 505, 6, 901)",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, QUANTIDADE) values (11, 1, 1, 10)",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, QUANTIDADE) values (12, 1, 2, 4)",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, QUANTIDADE) values (21, 2, 1, 3)",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, QUANTIDADE) values (31, 3, 1, 5)",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, QUANTIDADE) values (41, 4, 1, 5)",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, QUANTIDADE) values (51, 5, 1, 2)",
    "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, QUANTIDADEPREVISTA) values (101, 11, 1, 10)",
    "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, QUANTIDADEPREVISTA) values (102, 12, 1, 4)",
    "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, QUANTIDADEPREVISTA) values (201, 21, 1, 3)",
    "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, QUANTIDADEPREVISTA) values (301, 31, 1, 5)",
    "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, QUANTIDADEPREVISTA) values (401, 41, 1, 5)",
    "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, QUANTIDADEPREVISTA) values (501, 51, 1, 2)",
    "insert into PROGRAMACAOENTREGA (PK, FK_EMPRESAS, CODIGO, DATA) values (1, 1, 1, '2027-01-04')",
    "insert into ENTREGAS (PK, FK_PROGRAMACAOENTREGA, FK_ENTIDADES) values (10, 1, 900)",
    "insert into ITENSENTREGA (PK, FK_ENTREGAS, FK_ENTREGAPEDIDOVENDA, QUANTIDADE) values (90, 10, 201, 3)",
};

// Reads the stored column straight from the table, not through the module. The text keeps six
// decimals, so expected values are written as "10.000000" and not "10".
std::string SaldoDe(TKvDataBase& Banco, int Entrega) {
  const TLinhas L =
      Linhas(Banco, "select SALDOAENTREGAR from ENTREGAPEDIDOVENDA where PK = " + std::to_string(Entrega));
  // A delivery that does not exist gives "-", which equals no balance, so a wrong key shows as a
  // failed comparison instead of a read past the end.
  return L.empty() ? "-" : L[0][0];
}

// Joins the offered order numbers with spaces, in the order the rows come, so one string
// comparison checks which orders are offered and their sequence. Customer 0 means no customer
// filter; the company is fixed at 1, the one that owns the fixture's orders. Nothing offered gives
// an empty string.
std::string PedidosOferecidos(TKvDataBase& Banco, int Cliente) {
  std::string R;
  for (const std::string& L : LeQueryDoModulo(Banco, ClasseProgramacao, "QSelecaoPedidos",
                                              {{"iFk_Empresas", I(1)}, {"iFk_Entidades", I(Cliente)}},
                                              {"NUMEROPEDIDOVENDA"}))
    R += (R.empty() ? "" : " ") + L;
  return R;
}

// Gives the deliveries offered for one order as "key|balance" pairs joined by spaces, such as
// "101|10.000000 102|4.000000". A delivery with balance 0 is expected to be missing from the list,
// not shown with 0.
std::string EntregasOferecidas(TKvDataBase& Banco, int Pedido) {
  std::string R;
  for (const std::string& L :
       LeQueryDoModulo(Banco, ClasseProgramacao, "QItensPedido", {{"Pk", I(Pedido)}},
                       {"PKENTREGAPEDIDOVENDA", "SALDOAENTREGAR"}))
    R += (R.empty() ? "" : " ") + L;
  return R;
}

}  // namespace

// A delivery of 10 never scheduled has 10; 6 then 4 take it to 0, and it
// leaves the order's offer; deleting the 4 gives 4 back, changing the 6 to
// 5 makes 5; a planned quantity changed to 12 leaves 7; an item moved to
// another delivery gives its quantity back to the first.
TEST(ProgramacaoEntrega, SaldoAEntregarSegueOsItens) {
  // The copy is needed because the steps below change and delete rows.
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, PedidosParaProgramar);
  // One step: the statement to run and the state expected after it, namely the balances of
  // deliveries 101 and 102 and the offer of order 1, to which both belong. Checking 102 too shows
  // that a change to one delivery leaves the other alone.
  struct TPasso {
    const char* Passo;
    const char* Sql;
    const char* Saldo101;
    const char* Saldo102;
    const char* Oferta1;
  };
  // The steps are cumulative and their order matters: item 91 is inserted in the second and then
  // changed by later ones. The first step's select changes nothing; it lets the same loop check
  // the starting state. With 12 planned and 5 scheduled, 101 has 12 - 5 = 7. Moving item 91 to 102
  // with quantity 4 gives 101 its 12 back and takes 102 to 4 - 4 = 0. The quantity -4 must leave
  // 102 at 0; subtracting it with its sign would give 4 + 4 = 8.
  const TPasso Passos[] = {
      {"never scheduled", "select 1 from KVDUAL", "10.000000", "4.000000", "101|10.000000 102|4.000000"},
      {"6 scheduled", "insert into ITENSENTREGA (PK, FK_ENTREGAS, FK_ENTREGAPEDIDOVENDA, QUANTIDADE) values (91, 10, 101, 6)",
       "4.000000", "4.000000", "101|4.000000 102|4.000000"},
      {"then 4", "insert into ITENSENTREGA (PK, FK_ENTREGAS, FK_ENTREGAPEDIDOVENDA, QUANTIDADE) values (92, 10, 101, 4)",
       "0.000000", "4.000000", "102|4.000000"},
      {"the 4 deleted", "delete from ITENSENTREGA where PK = 92", "4.000000", "4.000000", "101|4.000000 102|4.000000"},
      {"the 6 made 5", "update ITENSENTREGA set QUANTIDADE = 5 where PK = 91", "5.000000", "4.000000",
       "101|5.000000 102|4.000000"},
      {"planned 12", "update ENTREGAPEDIDOVENDA set QUANTIDADEPREVISTA = 12 where PK = 101", "7.000000", "4.000000",
       "101|7.000000 102|4.000000"},
      {"the 5 moved to 102", "update ITENSENTREGA set FK_ENTREGAPEDIDOVENDA = 102, QUANTIDADE = 4 where PK = 91",
       "12.000000", "0.000000", "101|12.000000"},
      {"a negative quantity counts by its size", "update ITENSENTREGA set QUANTIDADE = -4 where PK = 91", "12.000000",
       "0.000000", "101|12.000000"},
      {"the stop deleted with its items", "delete from ENTREGAS where PK = 10", "12.000000", "4.000000",
       "101|12.000000 102|4.000000"},
  };
  for (const TPasso& P : Passos) {
    // Names the step in a failure message, since every step fails on the same lines.
    SCOPED_TRACE(P.Passo);
    Executa(B.Banco, {P.Sql});
    EXPECT_EQ(SaldoDe(B.Banco, 101), P.Saldo101);
    EXPECT_EQ(SaldoDe(B.Banco, 102), P.Saldo102);
    // The offer is read through the module's query, so a balance that is right in the table but
    // wrongly filtered for the screen still fails here.
    EXPECT_EQ(EntregasOferecidas(B.Banco, 1), P.Oferta1);
  }
  // Deleting stop 10 also removed the fixture's item 90, so delivery 201 goes from 0 back to its
  // planned 3. It belongs to order 2, which the steps above do not look at.
  EXPECT_EQ(SaldoDe(B.Banco, 201), "3.000000");
}

// A schedule item that would take a delivery below 0 is refused, whatever
// the client checked, and nothing changes; up to 0 is taken.
TEST(ProgramacaoEntrega, SaldoNuncaAbaixoDeZero) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, PedidosParaProgramar);
  // Three ways to go below 0: 10.0001 against a balance of 10, so not even a small excess is
  // tolerated; 1 more on delivery 201, which item 90 already used up; and item 90 raised from 3 to
  // 4, where 3 - 4 leaves -1. Both inserts use key 91, as does the accepted one after the loop,
  // which works only if the refused rows are not stored.
  for (const char* Sql : {"insert into ITENSENTREGA (PK, FK_ENTREGAS, FK_ENTREGAPEDIDOVENDA, QUANTIDADE)"
                          " values (91, 10, 101, 10.0001)",
                          "insert into ITENSENTREGA (PK, FK_ENTREGAS, FK_ENTREGAPEDIDOVENDA, QUANTIDADE)"
                          " values (91, 10, 201, 1)",
                          "update ITENSENTREGA set QUANTIDADE = 4 where PK = 90"}) {
    SCOPED_TRACE(Sql);
    try {
      Executa(B.Banco, {Sql});
      // This records the failure without throwing, so the catch below is not entered and the
      // balances are still compared.
      ADD_FAILURE() << "accepted";
    } catch (const std::exception& E) {
      // The message is checked as well, so an unrelated error, such as a duplicate key, does not
      // pass for the refusal.
      EXPECT_NE(std::string(E.what()).find("Quantidade superior ao saldo a entregar."), std::string::npos) << E.what();
    }
    // Read after each refusal, both balances must still be the fixture's: 10 for 101 with nothing
    // scheduled, and 3 - 3 = 0 for 201.
    EXPECT_EQ(SaldoDe(B.Banco, 101), "10.000000");
    EXPECT_EQ(SaldoDe(B.Banco, 201), "0.000000");
  }
  // The exact balance is the limit that must still be accepted: 10 - 10 = 0.
  Executa(B.Banco, {"insert into ITENSENTREGA (PK, FK_ENTREGAS, FK_ENTREGAPEDIDOVENDA, QUANTIDADE) values (91, 10, 101, 10)"});
  EXPECT_EQ(SaldoDe(B.Banco, 101), "0.000000");
}

// Orders of situations 2, 6 and 7, and 1 while the company does not approve
// orders, with something still to schedule: order 2 (all scheduled) and the
// cancelled order 4 never; the customer filter.
TEST(ProgramacaoEntrega, PedidosOferecidosParaUmaProgramacao) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, PedidosParaProgramar);
  // Order 2 has situation 2 like order 1, so this establishes that its absence from the offers
  // below comes from having nothing left to schedule.
  EXPECT_EQ(SaldoDe(B.Banco, 201), "0.000000");
  // Customer 0 brings orders of both customers. Order 503 is here only because company 1 does not
  // yet approve orders.
  EXPECT_EQ(PedidosOferecidos(B.Banco, 0), "501 503 505");
  EXPECT_EQ(PedidosOferecidos(B.Banco, 901), "505");
  // The insert makes the company's settings row only if there is none: the aggregate yields one
  // row even over an empty table, with key 0 + 1 = 1, and the having clause drops it when company
  // 1 already has settings. Either way the update after it finds a row to change.
  Executa(B.Banco, {"insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) select coalesce(max(PK), 0) + 1, 1"
                    " from CONFIGURACAOLOJA having not exists (select 1 from CONFIGURACAOLOJA where FK_EMPRESAS = 1)",
                    "update CONFIGURACAOLOJA set APROVACAOPEDIDOVENDA = 'S' where FK_EMPRESAS = 1"});
  // With approval on, order 503 of situation 1 leaves the offer, while 501 stays.
  EXPECT_EQ(PedidosOferecidos(B.Banco, 900), "501");
  // Lowering item 90 from 3 to 1 leaves delivery 201 with 3 - 1 = 2, which brings order 502 back.
  Executa(B.Banco, {"update ITENSENTREGA set QUANTIDADE = 1 where PK = 90"});
  EXPECT_EQ(PedidosOferecidos(B.Banco, 900), "501 502");
  EXPECT_EQ(EntregasOferecidas(B.Banco, 2), "201|2.000000");
}

// The delivery address is the customer's address of type 4 with the lowest
// key; none gives no row, and the order selection then shows no address.
TEST(ProgramacaoEntrega, EnderecoDeEntregaDoCliente) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, PedidosParaProgramar);
  // The rows are laid out so that a wrong choice shows: 7002 is inserted before 7001, so taking
  // the first one written would fail, and 7000 has the lowest key of all but is of type 2, so the
  // type must be filtered before the lowest key is taken. Customer 901 has only a type 2 address.
  // The state's key is looked up by its abbreviation instead of being assumed.
  Executa(B.Banco,
          {"insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, NUMERO, BAIRRO, CIDADE, CEP,"
           " FK_ESTADOS) select 7002, 900, 4, 'RUA SEGUNDA', '20', 'CENTRO', 'CAMPINAS', '13000-000', PK"
           " from ESTADOS where SIGLAESTADOS = 'SP'",
           "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, NUMERO, COMPLEMENTO, BAIRRO,"
           " CIDADE, CEP, FK_ESTADOS) select 7001, 900, 4, 'RUA PRIMEIRA', '10', 'FUNDOS', 'JARDIM', 'SOROCABA',"
           " '18000-000', PK from ESTADOS where SIGLAESTADOS = 'SP'",
           "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO) values (7000, 900, 2, 'COBRANCA')",
           "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO) values (7003, 901, 2, 'SO COBRANCA')"});
  // The select takes all columns, so this also fixes the number and order of the procedure's
  // outputs. The last is the state's abbreviation, not its key.
  EXPECT_EQ(Linhas(B.Banco, "select * from PROC_ENDERECOENTREGAENTIDADE(900)"),
            (TLinhas{{"RUA PRIMEIRA", "10", "FUNDOS", "JARDIM", "SOROCABA", "18000-000", "SP"}}));
  // No rows at all, as opposed to one row of nulls.
  EXPECT_TRUE(Linhas(B.Banco, "select * from PROC_ENDERECOENTREGAENTIDADE(901)").empty());
  EXPECT_EQ(LeQueryDoModulo(B.Banco, ClasseProgramacao, "qEnderecoEntrega", {{"iPkEntidade", I(900)}},
                            {"ENDERECO", "NUMERO", "COMPLEMENTO", "SIGLAESTADO"}),
            (std::vector<std::string>{"RUA PRIMEIRA|10|FUNDOS|SP"}));
  // Order 505 of customer 901 must remain in the offer with null address fields: a missing
  // delivery address does not hide the order.
  EXPECT_EQ(LeQueryDoModulo(B.Banco, ClasseProgramacao, "QSelecaoPedidos",
                            {{"iFk_Empresas", I(1)}, {"iFk_Entidades", I(0)}},
                            {"NUMEROPEDIDOVENDA", "ENDERECOCLIENTE", "UFCLIENTE"}),
            (std::vector<std::string>{"501|RUA PRIMEIRA|SP", "503|RUA PRIMEIRA|SP", "505|null|null"}));
}

// Stops, schedule items, volumes and requisition control lines written
// without a key take one from their generators.
TEST(ProgramacaoEntrega, ChavesDosGeradores) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, PedidosParaProgramar);
  // The generators restart at values far apart, so a key taken from the wrong one is recognisable.
  // The first key handed out is expected to be one above the restart value: 300 gives 301. The
  // stop must be inserted before its item and volume, because these refer to it by that key.
  Executa(B.Banco, {"insert into TIPOEMBALAGEM (PK, CODIGO, DESCRICAO) values (1, 1, 'CAIXA')",
                    "alter sequence G_ENTREGAS restart with 300", "alter sequence G_ITENSENTREGA restart with 400",
                    "alter sequence G_VOLUMESENTREGA restart with 500",
                    "alter sequence G_CONTROLEREQUISICAO restart with 600",
                    "insert into ENTREGAS (FK_PROGRAMACAOENTREGA, FK_ENTIDADES) values (1, 901)",
                    "insert into ITENSENTREGA (FK_ENTREGAS, FK_ENTREGAPEDIDOVENDA, QUANTIDADE) values (301, 501, 1)",
                    "insert into VOLUMESENTREGA (FK_ENTREGAS, FK_TIPOEMBALAGEM, QUANTIDADE) values (301, 1, 2)",
                    "insert into CONTROLEREQUISICAO (QUANTIDADE) values (1)"});
  // The highest key identifies the new row, since the fixture's own keys, 10 for the stop and 90
  // for the item, are lower.
  EXPECT_EQ(Linhas(B.Banco, "select (select max(PK) from ENTREGAS), (select max(PK) from ITENSENTREGA),"
                            " (select max(PK) from VOLUMESENTREGA), (select max(PK) from CONTROLEREQUISICAO) from KVDUAL"),
            (TLinhas{{"301", "401", "501", "601"}}));
  // An item that got its key from the generator still lowers the balance: 2 - 1 = 1.
  EXPECT_EQ(SaldoDe(B.Banco, 501), "1.000000");
}

// Each level writes its table's own columns; the joined ones are read only.
TEST(ProgramacaoEntrega, ColunasEscritasPorNivel) {
  // Nothing is inserted here, so the model database is used without a copy.
  TBancoTeste B(BancoModelo());
  // The two lists of a level must together name every column of its query, so a column added to
  // the query needs an entry here. SALDOAENTREGAR is read only in the items level because it
  // belongs to the delivery's table, where the database keeps it.
  const struct {
    const char* Query;
    const char* Tabela;
    const char* Escritos;
    const char* SoLeitura;
  } Niveis[] = {
      {"qProgramacaoEntrega", "PROGRAMACAOENTREGA", "PK FK_EMPRESAS FK_VEICULOS CODIGO DATA MOTORISTA DATASAIDA HORASAIDA",
       "DESCRICAOVEICULO PLACAVEICULO"},
      {"qEntregas", "ENTREGAS",
       "PK FK_PROGRAMACAOENTREGA FK_ENTIDADES FK_NOTAFISCALSAIDA OBSERVACAO ENDERECO NUMEROENDERECO "
       "COMPLEMENTOENDERECO BAIRRO CIDADE UF CEP",
       "CODIGOCLIENTE NOMECLIENTE CODSERIENOTA CODIGONOTA DATAEMISSAO"},
      {"qItensEntrega", "ITENSENTREGA", "PK FK_ENTREGAS FK_ENTREGAPEDIDOVENDA QUANTIDADE",
       "DESCRICAOPRODUTO CODIGOITEM CODIGOENTREGA CODIGOUNIDADE PKPEDIDOVENDA NUMEROPEDIDOVENDA DATAEMISSAO "
       "CODIGOPRODUTO SALDOAENTREGAR FK_ENTREGAGRAVADA QUANTIDADEGRAVADA"},
      {"qVolumesEntrega", "VOLUMESENTREGA", "PK FK_ENTREGAS FK_TIPOEMBALAGEM PESOBRUTO PESOLIQUIDO QUANTIDADE MARCA NUMERO",
       "DESCRICAOEMBALAGEM"},
  };
  for (const auto& N : Niveis) {
    SCOPED_TRACE(N.Query);
    const TCamposDoNivel C = CamposDoNivel(B.Banco, QueryDoModulo(ClasseProgramacao, N.Query).Sql, N.Tabela);
    // Both lists are compared whole, so a column that turns from read only to written, or the
    // reverse, fails on both lines.
    EXPECT_EQ(C.Escritos, NomesOrdenados(N.Escritos));
    EXPECT_EQ(C.SoLeitura, NomesOrdenados(N.SoLeitura));
  }
}

// The schedule of a company by select kind on its code, never another
// company's; the packing types of every company.
TEST(ProgramacaoEntrega, TiposDeSelecao) {
  TBancoTeste B(CopiaBancoModelo());
  // This test has its own rows instead of the fixture, which already uses schedule key 1. Company
  // 2's schedule has code 3, lower than company 1's 7 and 9, so a query that ignored the company
  // would return it as the first. The packing types have codes in the reverse order of their keys,
  // so choosing by key instead of code would show.
  Executa(B.Banco,
          {"insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'OUTRA')",
           "insert into VEICULOS (PK, FK_EMPRESAS, PLACA, DESCRICAO) values (5, 1, 'ABC1D23', 'CAMINHAO BAU')",
           "insert into PROGRAMACAOENTREGA (PK, FK_EMPRESAS, FK_VEICULOS, CODIGO, DATA) values (1, 1, 5, 7, '2027-01-04')",
           "insert into PROGRAMACAOENTREGA (PK, FK_EMPRESAS, CODIGO, DATA) values (2, 1, 9, '2027-01-05')",
           "insert into PROGRAMACAOENTREGA (PK, FK_EMPRESAS, CODIGO, DATA) values (3, 2, 3, '2027-01-05')",
           "insert into TIPOEMBALAGEM (PK, CODIGO, DESCRICAO) values (1, 4, 'CAIXA')",
           "insert into TIPOEMBALAGEM (PK, CODIGO, DESCRICAO) values (2, 2, 'PALETE')"});
  // Kind 1 takes the lowest code, 2 the highest, 3 the row of the given key and 4 all rows; Pk
  // matters only for kind 3. Key 3 gives no schedule because that one is company 2's, and no
  // packing type because none has that key. Schedule 9 has no vehicle and must still appear, with
  // a null plate.
  const struct {
    int Tipo, Pk;
    std::vector<std::string> Programacoes, Embalagens;
  } Casos[] = {{1, 0, {"7|ABC1D23"}, {"2|PALETE"}},
               {2, 0, {"9|null"}, {"4|CAIXA"}},
               {3, 3, {}, {}},
               {3, 1, {"7|ABC1D23"}, {"4|CAIXA"}},
               {4, 0, {"7|ABC1D23", "9|null"}, {"4|CAIXA", "2|PALETE"}}};
  // Takes its list by value, so the case's own list stays unchanged. Both sides are sorted before
  // comparing, which means the row order of kind 4 is not checked here.
  const auto Ordenadas = [](std::vector<std::string> V) {
    std::sort(V.begin(), V.end());
    return V;
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Tipo) + " " + std::to_string(C.Pk));
    EXPECT_EQ(Ordenadas(LeQueryDoModulo(B.Banco, ClasseProgramacao, "qProgramacaoEntrega",
                                        {{"TipoSelect", I(C.Tipo)}, {"Pk", I(C.Pk)}, {"FK_Empresas", I(1)}},
                                        {"CODIGO", "PLACAVEICULO"})),
              Ordenadas(C.Programacoes));
    // The same kind and key go to the packing types, but no company is passed.
    EXPECT_EQ(Ordenadas(LeQueryDoModulo(B.Banco, "TRDMCadTipoEmbalagem", "QTipoEmbalagem",
                                        {{"TipoSelect", I(C.Tipo)}, {"Pk", I(C.Pk)}}, {"CODIGO", "DESCRICAO"})),
              Ordenadas(C.Embalagens));
  }
}
