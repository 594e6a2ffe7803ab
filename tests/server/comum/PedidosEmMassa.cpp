/*
 * Fills a test database with sales orders through blocks that run inside the engine, and reads
 * from a query's detailed plan how the orders are reached. The filling ends by computing index
 * statistics again, because the optimizer weighs them when it picks the access path that the plan
 * check looks at.
 */
#include "tests/server/comum/PedidosEmMassa.h"

#include <sstream>

#include "platform/db/Query.h"
#include "server/modules/Modulos.h"
#include "tests/server/comum/BancoTeste.h"

namespace {

void ExecutaBloco(TKvDataBase& Banco, const std::string& Sql) {
  TKvQuery Q;
  Q.SetDatabase(&Banco);
  // The blocks write their own variables as :N and :K; with the check on they would be taken for
  // parameters of the query.
  Q.SetParamCheck(false);
  Q.SetSQLText(Sql);
  Q.ExecutaSQL();
}

}  // namespace

void EnchePedidosVenda(TKvDataBase& Banco, int Pedidos, int Itens) {
  Executa(Banco, {"update or insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'SEGUNDA', 1)"
                  " matching (PK)",
                  "update EMPRESAS set FK_GRUPOEMPRESAS = 1 where PK = 1",
                  "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE) values (9001, 9001, 'CLIENTE', 'S')",
                  "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE) values (9001, 'UN')",
                  "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO) values (9001, 'M1', 'PRODUTO')",
                  "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (9001, 9001, 'M1',"
                  " 'PRODUTO')"});
  // For N = 731 the company is 2, the issue date 2025-01-02 and the situation 4. Item keys stay
  // distinct up to 10 items an order: order 1 takes 11 to 20 and order 2 starts at 21.
  ExecutaBloco(Banco,
               "execute block as\n"
               "  declare N integer = 1;\n"
               "  declare K integer;\n"
               "begin\n"
               "  while (N <= " + std::to_string(Pedidos) + ") do\n"
               "  begin\n"
               "    insert into PEDIDOVENDA (PK, NUMEROPEDIDOVENDA, FK_EMPRESAS, FK_ENTIDADES, DATAEMISSAO,\n"
               "      FK_SITUACAOPEDIDO, TOTALLIQUIDO)\n"
               "    values (:N, :N, 1 + mod(:N, 2), 9001, dateadd(mod(:N, 730) day to date '2025-01-01'),\n"
               "      1 + mod(:N, 7), 50);\n"
               "    K = 1;\n"
               "    while (K <= " + std::to_string(Itens) + ") do\n"
               "    begin\n"
               "      insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA,\n"
               "        DESCRICAOPRODUTO, QUANTIDADE, VALORUNITARIO, VALORTOTAL)\n"
               "      values (:N * 10 + :K, :N, :K, 9001, 9001, 'PRODUTO', 2, 5, 10);\n"
               "      K = K + 1;\n"
               "    end\n"
               "    N = N + 1;\n"
               "  end\n"
               "end");
  // Inserting rows does not refresh an index's statistics. The command is not allowed directly in
  // a block, hence execute statement; the system table pads names with blanks, hence trim.
  ExecutaBloco(Banco,
               "execute block as\n"
               "  declare Indice varchar(63);\n"
               "begin\n"
               "  for select trim(RDB$INDEX_NAME) from RDB$INDICES\n"
               "    where RDB$RELATION_NAME in ('PEDIDOVENDA', 'ITENSPEDIDOVENDA', 'EMPRESAS') into :Indice do\n"
               "    execute statement 'set statistics index \"' || Indice || '\"';\n"
               "end");
}

std::string PedidosPeloIndiceEmpresaData(TKvDataBase& Banco, const std::string& Modulo, const std::string& Query) {
  TKvQuery Q(Query);
  Q.SetDatabase(&Banco);
  // Modulo must name a module of the catalogue, since its queries are read straight from the
  // result.
  for (const DefinicaoQuery& D : CatalogoModulos().Procura(Modulo)->Queries)
    if (D.Nome == Query) Q.SetSQLText(D.Sql);
  Q.Prepare();
  const std::string Plano = Q.PlanoDetalhado();
  // The main select is the plan's last.
  std::istringstream Entrada(Plano.substr(Plano.rfind("Select Expression")));
  std::string Leitura;
  // True between the line of the orders' table and the first index line after it, so that an index
  // of another table is not mistaken for theirs.
  bool NaTabela = false;
  for (std::string L; std::getline(Entrada, L);) {
    if (L.find("Table \"PEDIDOVENDA\" as \"P\"") != std::string::npos) {
      if (L.ends_with("Full Scan")) return "a full scan of the orders\n" + Plano;
      NaTabela = true;
    } else if (NaTabela && L.find("Index \"") != std::string::npos) {
      if (L.find("Index \"IX_PEDIDOVENDA_EMPRESADATA\"") != std::string::npos) return "";
      // Another index is only remembered: the scan goes on, as a later line may read the orders
      // through the wanted one.
      Leitura = L.substr(L.find("Index \""));
      NaTabela = false;
    }
  }
  return (Leitura.empty() ? "the orders not read" : "the orders read by " + Leitura) + "\n" + Plano;
}
