// The contracts' module over a real database: the contract by select kind
// with its customer, index and rental objects, its items with their original
// and current values, occurrences and history; the rental objects and groups
// of the company; and the items offered to the batch value changes by each of
// their filters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/server/comum/BancoTeste.h"
#include "tests/server/modules/NiveisModulo.h"

namespace {

// Shared by LeContratos and by the column test, which fetches the SQL of the queries itself, so
// both always look at the same module.
constexpr const char* ClasseContratos = "TRDMCadContratos";

// Customers 5 (ALFA, customer group 7) and 6 (BETA). Contracts of company 1:
// 1 (code 1, ALFA, open-ended, index IGPM, objects CAM-01 and GER-02), 2
// (code 2, BETA, ended 31/12/2024), 3 (code 3, BETA, end the empty date,
// object GER-02); contract 4 of company 2. Items: 10 (contract 1, SUPORTE,
// 100,00 from 01/01/2024 then 120,00 from 01/07/2024), 11 (contract 1,
// LOCACAO, 50,00, cancelled from 01/06/2024), 12 (contract 1, no history),
// 20 (contract 2, 10,00), 30 (contract 3, LOCACAO, 30,00 readjusted to 33,00
// on 01/01/2025), 40 (contract 4).
void GravaContratos(TKvDataBase& Banco) {
  // The statements run as one list with parent rows ahead of the rows that refer to them, and a
  // new row has to keep to that order. Contract 4 belongs to company 2 but uses customer 5 of
  // company 1, so only the contract's own company can keep it out of company 1's results. GER-02
  // has no group on purpose, to cover objects without one.
  Executa(Banco,
          {"insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')",
           "insert into GRUPOENTIDADES (PK, FK_EMPRESAS, CODIGOGRUPO, DESCRICAO) values (7, 1, 7, 'CONDOMINIOS')",
           "insert into ENTIDADES (PK, FK_EMPRESAS, CODIGO, NOME, CLIENTE, CNPJ, FK_GRUPOENTIDADESCLIENTE)"
           " values (5, 1, 5, 'ALFA', 'S', '11.222.333/0001-81', 7)",
           "insert into ENTIDADES (PK, FK_EMPRESAS, CODIGO, NOME, CLIENTE) values (6, 1, 6, 'BETA', 'S')",
           "insert into PRODUTOS (PK, FK_EMPRESAS) values (50, 1)",
           "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (51, 50, 'SUPORTE')",
           "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (52, 50, 'LOCACAO')",
           "insert into MOEDAS (PK, CODIGO, DESCRICAO) values (3, 3, 'IGPM')",
           "insert into GRUPOOBJETOSLOCACAO (PK, FK_EMPRESAS, CODIGO, DESCRICAO) values (8, 1, 1, 'VEICULOS')",
           "insert into GRUPOOBJETOSLOCACAO (PK, FK_EMPRESAS, CODIGO, DESCRICAO) values (9, 2, 1, 'OUTRA')",
           "insert into OBJETOSLOCACAO (PK, FK_EMPRESAS, FK_GRUPOOBJETOLOCACAO, CODIGO, DESCRICAO, ATIVO)"
           " values (30, 1, 8, 'CAM-01', 'CAMINHAO', 'S')",
           "insert into OBJETOSLOCACAO (PK, FK_EMPRESAS, CODIGO, DESCRICAO, ATIVO) values (31, 1, 'GER-02', 'GERADOR', 'S')",
           "insert into OBJETOSLOCACAO (PK, FK_EMPRESAS, CODIGO, ATIVO) values (32, 2, 'X-1', 'S')",
           "insert into CONTRATOS (PK, FK_EMPRESAS, CODIGO, FK_ENTIDADES, FK_MOEDAREAJUSTE, DATAINICIO, DESCRICAO)"
           " values (1, 1, 1, 5, 3, '2024-01-01', 'MANUTENCAO')",
           "insert into CONTRATOS (PK, FK_EMPRESAS, CODIGO, FK_ENTIDADES, DATAINICIO, DATATERMINO)"
           " values (2, 1, 2, 6, '2024-01-01', '2024-12-31')",
           "insert into CONTRATOS (PK, FK_EMPRESAS, CODIGO, FK_ENTIDADES, DATAINICIO, DATATERMINO)"
           " values (3, 1, 3, 6, '2024-01-01', '1899-12-30')",
           "insert into CONTRATOS (PK, FK_EMPRESAS, CODIGO, FK_ENTIDADES, DATAINICIO) values (4, 2, 1, 5, '2024-01-01')",
           "insert into ITENSCONTRATO (PK, FK_CONTRATOS, FK_GRADEPRODUTO, DESCRICAO, QUANTIDADE, REAJUSTA)"
           " values (10, 1, 51, 'SUPORTE MENSAL', 2, 'S')",
           "insert into ITENSCONTRATO (PK, FK_CONTRATOS, FK_GRADEPRODUTO, DESCRICAO, QUANTIDADE, REAJUSTA)"
           " values (11, 1, 52, 'LOCACAO', 1, 'N')",
           "insert into ITENSCONTRATO (PK, FK_CONTRATOS, FK_GRADEPRODUTO, QUANTIDADE) values (12, 1, 51, 1)",
           "insert into ITENSCONTRATO (PK, FK_CONTRATOS, FK_GRADEPRODUTO, QUANTIDADE) values (20, 2, 51, 1)",
           "insert into ITENSCONTRATO (PK, FK_CONTRATOS, FK_GRADEPRODUTO, QUANTIDADE) values (30, 3, 52, 1)",
           "insert into ITENSCONTRATO (PK, FK_CONTRATOS, FK_GRADEPRODUTO, QUANTIDADE) values (40, 4, 51, 1)",
           "insert into HISTORICOITEMCONTRATO (PK, FK_ITENSCONTRATO, FK_TIPOHISTITEMCONTRATO, FK_USUARIOS, DATA, VALOR)"
           " values (1, 10, 1, 1, '2024-01-01', 100)",
           "insert into HISTORICOITEMCONTRATO (PK, FK_ITENSCONTRATO, FK_TIPOHISTITEMCONTRATO, DATA, VALOR)"
           " values (2, 10, 2, '2024-07-01', 120)",
           "insert into HISTORICOITEMCONTRATO (PK, FK_ITENSCONTRATO, FK_TIPOHISTITEMCONTRATO, DATA, VALOR)"
           " values (3, 11, 1, '2024-01-01', 50)",
           "insert into HISTORICOITEMCONTRATO (PK, FK_ITENSCONTRATO, FK_TIPOHISTITEMCONTRATO, DATA, VALOR)"
           " values (4, 20, 1, '2024-01-01', 10)",
           "insert into HISTORICOITEMCONTRATO (PK, FK_ITENSCONTRATO, FK_TIPOHISTITEMCONTRATO, DATA, VALOR)"
           " values (5, 30, 1, '2024-01-01', 30)",
           "insert into HISTORICOITEMCONTRATO (PK, FK_ITENSCONTRATO, FK_TIPOHISTITEMCONTRATO, DATA, VALOR)"
           " values (6, 30, 3, '2025-01-01', 33)",
           "insert into HISTORICOITEMCONTRATO (PK, FK_ITENSCONTRATO, FK_TIPOHISTITEMCONTRATO, DATA, VALOR)"
           " values (7, 40, 1, '2024-01-01', 40)",
           "insert into OCORRENCIASITEMCONTRATO (PK, FK_ITENSCONTRATO, FK_TIPOOCOCRRENCIAITENSCONTRATO, DATAINICIO)"
           " values (1, 11, 2, '2024-06-01')",
           "insert into OBJETOSCONTRATO (PK, FK_CONTRATOS, FK_OBJETOSLOCACAO) values (1, 1, 30)",
           "insert into OBJETOSCONTRATO (PK, FK_CONTRATOS, FK_OBJETOSLOCACAO) values (2, 1, 31)",
           "insert into OBJETOSCONTRATO (PK, FK_CONTRATOS, FK_OBJETOSLOCACAO) values (3, 3, 31)"});
}

// Gives one string per row, the values in the order of Colunas joined by '|', with null written
// out as a word. The order of the rows is part of what the tests check.
std::vector<std::string> LeContratos(TKvDataBase& Banco, const std::string& Query, const TParametrosQuery& Params,
                                     const std::vector<std::string>& Colunas) {
  return LeQueryDoModulo(Banco, ClasseContratos, Query, Params, Colunas);
}

using TLista = std::vector<std::string>;

// Lowest and highest code, by key and all, each within the company.
TEST(CadContratos, ContratoPorTipoDeSelecao) {
  TBancoTeste B(CopiaBancoModelo());
  GravaContratos(B.Banco);
  // Tipo 1 takes the lowest code, 2 the highest, 3 the contract of the given key and 4 the whole
  // company. Pk counts only for 3 and is zero elsewhere. Asking for key 4 in company 1 must return
  // nothing, since the company is checked even when the key is known.
  const struct {
    int Tipo, Pk, Empresa;
    TLista Esperado;
  } Casos[] = {{1, 0, 1, {"1|ALFA|11.222.333/0001-81|IGPM|CAM-01, GER-02"}},
               {2, 0, 1, {"3|BETA|null|null|GER-02"}},
               {3, 2, 1, {"2|BETA|null|null|"}},
               {3, 4, 1, {}},
               {4, 0, 2, {"1|ALFA|11.222.333/0001-81|null|"}}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Tipo) + " " + std::to_string(C.Pk));
    // The object codes are joined into one text with a comma and a space. A contract without
    // objects gives empty text there, while a missing CNPJ or index gives null, so the expected
    // rows of contracts 2 and 4 end in a bare '|'.
    EXPECT_EQ(LeContratos(B.Banco, "QContratos",
                          {{"TipoSelect", I(C.Tipo)}, {"Pk", I(C.Pk)}, {"FK_Empresas", I(C.Empresa)}},
                          {"CODIGO", "NOMECLIENTE", "CNPJ", "NOMEMOEDA", "OBJETOSLOCACAOCONTRATO"}),
              C.Esperado);
  }
}

// An item's original value and start are its type-1 row's (null without
// one), its current value the latest row's; occurrences name their type,
// the history rows in date order, the object links their object.
TEST(CadContratos, ItensComOcorrenciasHistoricoEObjetos) {
  TBancoTeste B(CopiaBancoModelo());
  GravaContratos(B.Banco);
  // Pk is the contract's key here, but the item's key in the occurrence and history queries below.
  // Item 10 goes from 100 to 120 through its later row. Item 11 keeps its value of 50 although it
  // is cancelled, and item 12 must be listed even with no history to read from.
  EXPECT_EQ(LeContratos(B.Banco, "QItensContratos", {{"Pk", I(1)}},
                        {"PK", "VALORORIGINAL", "DATAINICIALITEM", "VALORATUAL"}),
            (TLista{"10|100.00|01/01/2024|120.00", "11|50.00|01/01/2024|50.00", "12|null|null|null"}));
  EXPECT_EQ(LeContratos(B.Banco, "QOcorrencias", {{"Pk", I(11)}}, {"FK_TIPOOCOCRRENCIAITENSCONTRATO", "TIPOOCORRENCIA"}),
            (TLista{"2|Cancelamento"}));
  // The second history row was stored without a user, so its name is null and the row must still
  // appear. An inner join to the users would drop it.
  EXPECT_EQ(LeContratos(B.Banco, "QHistoricoItem", {{"Pk", I(10)}}, {"VALOR", "TIPOHISTORICO", "NOMEUSUARIO"}),
            (TLista{"100.00|Valor Original|ADMINISTRADOR", "120.00|Manual|null"}));
  // Reads the same kind of history through another query and parameter name. Item 30 has a type-3
  // row, which covers the third type name beside those of item 10.
  EXPECT_EQ(LeContratos(B.Banco, "QManHistoricoItemContrato", {{"iFK_ItensContrato", I(30)}},
                        {"VALOR", "DESCRICAOTIPOHISTORICO"}),
            (TLista{"30.00|Valor Original", "33.00|Reajuste"}));
  EXPECT_EQ(LeContratos(B.Banco, "QObjetosContrato", {{"Pk", I(1)}}, {"FK_OBJETOSLOCACAO", "CODIGOOBJETO", "DESCRICAOOBJETO"}),
            (TLista{"30|CAM-01|CAMINHAO", "31|GER-02|GERADOR"}));
}

// The rows the keys of the nested occurrences, history and object links
// leave to the database's triggers, and the batch items writing only their
// key, quantity and readjustment mark.
TEST(CadContratos, ColunasEscritasPorNivel) {
  // No contracts are stored for this test, because it checks which columns a query would write and
  // not what it reads.
  TBancoTeste B(CopiaBancoModelo());
  // QItensContratos and qManItensContrato write to the same table with different column sets, so
  // widening one must not widen the other. The odd spelling of FK_TIPOOCOCRRENCIAITENSCONTRATO is
  // the column's real name, used in the inserts as well, and has to stay as it is.
  const struct {
    const char *Query, *Tabela, *Escritos;
  } Casos[] = {
      {"QItensContratos", "ITENSCONTRATO", "PK FK_CONTRATOS FK_GRADEPRODUTO DESCRICAO QUANTIDADE REAJUSTA"},
      {"QOcorrencias", "OCORRENCIASITEMCONTRATO",
       "FK_ITENSCONTRATO FK_TIPOOCOCRRENCIAITENSCONTRATO FK_USUARIOS DATAALTERACAO HORAALTERACAO DATAINICIO"
       " DATATERMINO PERCENTUALDESCONTO VALORDESCONTO"},
      {"QHistoricoItem", "HISTORICOITEMCONTRATO",
       "FK_ITENSCONTRATO FK_TIPOHISTITEMCONTRATO FK_USUARIOS VALOR OBSERVACAO DATA DATAALTERACAO HORAALTERACAO"},
      {"QObjetosContrato", "OBJETOSCONTRATO", "FK_OBJETOSLOCACAO FK_CONTRATOS"},
      {"qManItensContrato", "ITENSCONTRATO", "PK QUANTIDADE REAJUSTA"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Query);
    // The sets must match exactly: a column that starts being written fails the test just as one
    // that stops being written. The expected names pass through NomesOrdenados, so the table above
    // can list them in any readable order.
    EXPECT_EQ(CamposDoNivel(B.Banco, QueryDoModulo(ClasseContratos, C.Query).Sql, C.Tabela).Escritos,
              NomesOrdenados(C.Escritos));
  }
}

// The rental objects and groups of the company, one by key or all.
TEST(CadContratos, ObjetosEGruposDaEmpresa) {
  TBancoTeste B(CopiaBancoModelo());
  GravaContratos(B.Banco);
  // With Pk zero the queries list the whole company; the calls that look for one row repeat these
  // parameters with a key in its place.
  const TParametrosQuery Empresa1 = {{"FK_Empresas", I(1)}, {"FK_GrupoEmpresas", I(0)}, {"Pk", I(0)}};
  EXPECT_EQ(LeContratos(B.Banco, "QGrupoObjetosLocacao", Empresa1, {"PK", "DESCRICAO"}), (TLista{"8|VEICULOS"}));
  // Group 9 exists but belongs to company 2, so asking for it by key from company 1 must return
  // nothing.
  EXPECT_EQ(LeContratos(B.Banco, "QGrupoObjetosLocacao",
                        {{"FK_Empresas", I(1)}, {"FK_GrupoEmpresas", I(0)}, {"Pk", I(9)}}, {"PK"}),
            TLista{});
  // GER-02 has no group and must still be listed, with null group columns. Object 32 stays out
  // because it belongs to company 2.
  EXPECT_EQ(LeContratos(B.Banco, "QObjetosLocacao", Empresa1, {"PK", "CODIGO", "CODIGOGRUPO", "DESCRICAOGRUPO"}),
            (TLista{"30|CAM-01|1|VEICULOS", "31|GER-02|null|null"}));
  EXPECT_EQ(LeContratos(B.Banco, "QObjetosLocacao", {{"FK_Empresas", I(1)}, {"FK_GrupoEmpresas", I(0)}, {"Pk", I(31)}},
                        {"PK"}),
            (TLista{"31"}));
}

// Each filter of the batch value changes alone; the empty reference date
// lists ended contracts and cancelled items, and a contract ending on the
// empty date is in force at any date.
TEST(CadContratos, ItensDaAlteracaoEmLote) {
  TBancoTeste B(CopiaBancoModelo());
  GravaContratos(B.Banco);
  // The history filters look at an item's latest row only. Up to 01/01/2024 items 11 and 20
  // qualify, while 10 and 30 also have a row on that day but a later one after it. Item 12,
  // without history, drops out of those cases. The object filters act on the contract: object 31
  // is linked to contracts 1 and 3 and brings in all of their items, once each.
  const struct {
    const char* Caso;
    TParametrosQuery Params;
    TLista Esperado;
  } Casos[] = {
      {"sem filtros", {}, {"10", "11", "12", "20", "30"}},
      {"em vigor em 01/03/2025", {{"dDataReferencia", Data(2025, 3, 1)}}, {"10", "12", "30"}},
      {"em vigor em 01/05/2024", {{"dDataReferencia", Data(2024, 5, 1)}}, {"10", "11", "12", "20", "30"}},
      {"cancelado na própria data", {{"dDataReferencia", Data(2024, 6, 1)}}, {"10", "12", "20", "30"}},
      {"antes do início", {{"dDataReferencia", Data(2023, 12, 31)}}, {}},
      {"cliente", {{"iPkCliente", I(6)}}, {"20", "30"}},
      {"produto", {{"iPkGradeProduto", I(52)}}, {"11", "30"}},
      {"grupo de clientes", {{"iPkGrupoCliente", I(7)}}, {"10", "11", "12"}},
      {"grupo de objetos", {{"iPkGrupoObjetos", I(8)}}, {"10", "11", "12"}},
      {"objeto", {{"iPkObjeto", I(31)}}, {"10", "11", "12", "30"}},
      {"último histórico entre datas",
       {{"dInicial", Data(2024, 2, 1)}, {"dFinal", Data(2024, 12, 31)}},
       {"10"}},
      {"último histórico até uma data", {{"dFinal", Data(2024, 1, 1)}}, {"11", "20"}},
      {"último histórico do tipo", {{"iPkTipoHistItemContrato", I(3)}}, {"30"}},
      {"outra empresa", {{"FK_Empresas", I(2)}}, {"40"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // Built anew for each case, with company 1 and neutral filters. The company is only a default:
    // the case of the other company replaces it through the same loop as the filters.
    TParametrosQuery Params = {{"FK_Empresas", I(1)},      {"dDataReferencia", Vazia()}, {"iPkCliente", I(0)},
                               {"iPkGradeProduto", I(0)},  {"iPkGrupoCliente", I(0)},    {"iPkGrupoObjetos", I(0)},
                               {"iPkObjeto", I(0)},        {"dInicial", Vazia()},        {"dFinal", Vazia()},
                               {"iPkTipoHistItemContrato", I(0)}};
    for (const auto& [Nome, Valor] : C.Params)
      for (auto& P : Params)
        if (P.first == Nome) P.second = Valor;
    EXPECT_EQ(LeContratos(B.Banco, "qManItensContrato", Params, {"PK"}), C.Esperado);
  }
  // Two filters must hold together: product 52 alone gives items 11 and 30, customer 5 alone gives
  // 10, 11 and 12, and only 11 is in both. With an empty reference date the cancelled item is
  // listed, and its cancellation date is the start of its occurrence.
  EXPECT_EQ(LeContratos(B.Banco, "qManItensContrato",
                        {{"FK_Empresas", I(1)}, {"dDataReferencia", Vazia()}, {"iPkGradeProduto", I(52)},
                         {"iPkCliente", I(5)}},
                        {"PK", "DESCRICAOITEM", "CODIGO", "NOMECLIENTE", "NOMEMOEDA", "VALORATUAL",
                         "DATAULTIMOHISTORICO", "OBJETOSLOCACAOCONTRATO", "DATACANCELAMENTO"}),
            (TLista{"11|LOCACAO|1|ALFA|IGPM|50.00|01/01/2024|CAM-01, GER-02|01/06/2024"}));
  EXPECT_EQ(LeContratos(B.Banco, "qManOcorrencias", {{"Pk", I(11)}}, {"TIPOOCORRENCIA"}), (TLista{"Cancelamento"}));
  // This history comes newest first, the reverse of QHistoricoItem, which returns 100.00 before
  // 120.00 for the same item. The two orders are both relied on here and shouldn't be made alike.
  EXPECT_EQ(LeContratos(B.Banco, "qManHistoricoItem", {{"Pk", I(10)}}, {"VALOR", "TIPOHISTORICO"}),
            (TLista{"120.00|Manual", "100.00|Valor Original"}));
}

}  // namespace
