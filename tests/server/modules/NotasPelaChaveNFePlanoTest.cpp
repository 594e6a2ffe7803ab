// The reads of an invoice by its NF-e access key, outgoing and incoming,
// go by the key's index and never by the company's or the supplier's: with
// them each read walked every invoice of the company or the supplier.
#include <gtest/gtest.h>

#include <sstream>

#include "Lib/consultas/ConsultasTelas.h"
#include "platform/db/Query.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/modules/NiveisModulo.h"

namespace {

// Invoices of two companies, outgoing and incoming, each with its own key.
void EncheNotasComChave(TKvDataBase& Banco, int Notas) {
  Executa(Banco, {"update or insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA') matching (PK)",
                  "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR) values (9001, 9001, 'FORNECEDOR', 'S')"});
  TKvQuery Q;
  Q.SetDatabase(&Banco);
  Q.SetParamCheck(false);
  Q.SetSQLText(
      "execute block as\n"
      "  declare N integer = 1;\n"
      "begin\n"
      "  while (N <= " +
      std::to_string(Notas) +
      ") do\n"
      "  begin\n"
      "    insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, CHAVENFE)\n"
      "    values (:N, 1 + mod(:N, 2), :N, 'S' || :N);\n"
      "    insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, SERIENOTA, CHAVENFE)\n"
      "    values (:N, 1 + mod(:N, 2), 9001, :N, '1', 'E' || :N);\n"
      "    N = N + 1;\n"
      "  end\n"
      "end");
  Q.ExecutaSQL();
}

// Empty when the main select reads the table by the key's index and by no
// index of its company or entity; otherwise what is wrong, with the plan.
std::string LeituraPelaChave(TKvDataBase& Banco, const std::string& Sql, const std::string& Tabela) {
  TKvQuery Q;
  Q.SetDatabase(&Banco);
  Q.SetSQLText(Sql);
  Q.Prepare();
  const std::string Plano = Q.PlanoDetalhado();
  const TLinhas Amplos =
      Linhas(Banco,
             "select trim(I.RDB$INDEX_NAME) from RDB$INDICES I\n"
             "  join RDB$INDEX_SEGMENTS S on S.RDB$INDEX_NAME = I.RDB$INDEX_NAME\n"
             "where I.RDB$RELATION_NAME = :Tabela and S.RDB$FIELD_NAME in ('FK_EMPRESAS', 'FK_ENTIDADES')",
             {T(Tabela)});
  if (Amplos.size() != 2) return "not one index each of the company and the entity";
  std::istringstream Entrada(Plano.substr(Plano.rfind("Select Expression")));
  bool PelaChave = false;
  for (std::string L; std::getline(Entrada, L);) {
    if (L.find("Full Scan") != std::string::npos) return "a full scan\n" + Plano;
    for (const std::vector<std::string>& A : Amplos)
      if (L.find("Index \"" + A[0] + "\"") != std::string::npos) return "read by " + A[0] + "\n" + Plano;
    PelaChave = PelaChave || L.find("Index \"IX_" + Tabela + "_CHAVENFE\"") != std::string::npos;
  }
  return PelaChave ? std::string() : "not read by the key's index\n" + Plano;
}

TEST(NotasPelaChaveNFe, LidasPeloIndiceDaChave) {
  TBancoTeste B(CopiaBancoModelo());
  EncheNotasComChave(B.Banco, 400);
  const struct {
    std::string Nome, Sql, Tabela;
  } Leituras[] = {
      {"QNotaSaida", QueryDoModulo("TRDMGeraNFSaidaPeloXML", "QNotaSaida").Sql, "NOTAFISCALSAIDA"},
      {"Faturamento.NotaSaidaDaChaveNFe", ProcuraConsultaTela("Faturamento.NotaSaidaDaChaveNFe").Sql,
       "NOTAFISCALSAIDA"},
      {"QNotaEntrada", QueryDoModulo("TRDMGeraNFEntradaPeloXML", "QNotaEntrada").Sql, "NOTAFISCALENTRADA"},
  };
  for (const auto& L : Leituras) EXPECT_EQ(LeituraPelaChave(B.Banco, L.Sql, L.Tabela), "") << L.Nome;
}

}  // namespace
