// The transfer of an entity's movements: the documents of the origin name
// the destination, the origin's own details stay with it, the destination
// takes its roles, and the origin goes only when asked; every reference to
// the entity table is either moved or one of the entity's own details.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/db/ErroBanco.h"
#include "tests/server/comum/BancoTeste.h"

namespace {

// Origin 10 (a customer with an address and a contact), destination 20 (a
// supplier); the origin's quotation, order (naming its contact), invoice,
// title, cheque, CRM event and service record.
std::unique_ptr<TBancoTeste> BancoDaTransferencia() {
  auto B = std::make_unique<TBancoTeste>(CopiaBancoModelo());
  Executa(B->Banco,
          {"insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FORNECEDOR, DESPESA, TRANSPORTADORA, FK_EMPRESAS)"
           " values (10, 10, 'ORIGEM', 'S', 'N', 'N', 'N', 1)",
           "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FORNECEDOR, DESPESA, TRANSPORTADORA, FK_EMPRESAS)"
           " values (20, 20, 'DESTINO', 'N', 'S', 'N', 'N', 1)",
           "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO) values (1, 10, 2, 'RUA A')",
           "insert into ENTIDADESCONTATO (PK, FK_ENTIDADES, NOME) values (1, 10, 'MARIA')",
           "insert into ORCAMENTO (PK, FK_EMPRESAS, FK_ENTIDADES) values (1, 1, 10)",
           "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_ENTIDADESCONTATO) values (1, 1, 10, 1)",
           "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES) values (1, 1, 10)",
           "insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, FK_ENTIDADES) values (1, 1, 10)",
           "insert into CONTROLECHEQUE (PK, FK_ENTIDADES) values (1, 10)",
           "insert into EVENTOSCRM (PK, FK_ENTIDADES) values (1, 10)",
           "insert into SERVICOSAVULSOS (PK, FK_ENTIDADES) values (1, 10)"});
  return B;
}

const char* const Movimentos[] = {"ORCAMENTO",       "PEDIDOVENDA", "NOTAFISCALSAIDA", "TITULOPAGARRECEBER",
                                  "CONTROLECHEQUE", "EVENTOSCRM",  "SERVICOSAVULSOS"};

std::string Valor(TBancoTeste& B, const std::string& Sql) { return Linhas(B.Banco, Sql).at(0).at(0); }

TEST(TransfereEntidade, MovimentosPassamAoDestino) {
  const struct {
    const char* Apaga;
    const char* OrigemExiste;
    const char* EnderecosDaOrigem;
    const char* ContatoDoPedido;
  } Casos[] = {{"N", "1", "1", "1"}, {"S", "0", "0", ""}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Apaga);
    auto B = BancoDaTransferencia();
    EXPECT_EQ(Valor(*B, std::string("select IRESULT from PROC_TRANSFEREMOVIMENTOENTIDADE(10, 20, '") + C.Apaga + "')"),
              "7");
    for (const char* T : Movimentos)
      EXPECT_EQ(Valor(*B, std::string("select list(FK_ENTIDADES) from ") + T), "20") << T;
    EXPECT_EQ(Valor(*B, "select count(*) from ENTIDADES where PK = 10"), C.OrigemExiste);
    EXPECT_EQ(Valor(*B, "select count(*) from ENTIDADESENDERECOS where FK_ENTIDADES = 10"), C.EnderecosDaOrigem);
    EXPECT_EQ(Valor(*B, "select coalesce(FK_ENTIDADESCONTATO, '') from PEDIDOVENDA"), C.ContatoDoPedido);
    // The destination is a customer now, and still a supplier.
    EXPECT_EQ(Valor(*B, "select CLIENTE || FORNECEDOR || DESPESA || TRANSPORTADORA from ENTIDADES where PK = 20"),
              "SSNN");
  }
}

TEST(TransfereEntidade, Recusas) {
  const struct {
    int Origem, Destino;
    const char* Texto;
  } Casos[] = {{10, 10, "Entidade de origem igual à de destino."},
               {99, 20, "Entidade de origem não encontrada."},
               {10, 99, "Entidade de destino não encontrada."}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    auto B = BancoDaTransferencia();
    try {
      Linhas(B->Banco, "select IRESULT from PROC_TRANSFEREMOVIMENTOENTIDADE(" + std::to_string(C.Origem) + ", " +
                           std::to_string(C.Destino) + ", 'S')");
      ADD_FAILURE() << "accepted";
    } catch (const EKvErroBanco& E) {
      EXPECT_NE(std::string(E.what()).find(C.Texto), std::string::npos) << E.what();
    }
    EXPECT_EQ(Valor(*B, "select list(distinct FK_ENTIDADES) from ORCAMENTO"), "10");
  }
}

// A table added later that names an entity must be moved by the transfer
// or be deleted with the entity.
TEST(TransfereEntidade, CadaReferenciaEMovidaOuEDetalhe) {
  TBancoTeste B(BancoModelo());
  std::string Corpo;
  for (const char C : Valor(B, "select rdb$procedure_source from rdb$procedures"
                               " where rdb$procedure_name = 'PROC_TRANSFEREMOVIMENTOENTIDADE'"))
    if (C != '\n' && C != '\r') Corpo += C;
  const TLinhas Referencias =
      Linhas(B.Banco,
             "select trim(RC.rdb$relation_name), trim(S.rdb$field_name), trim(R.rdb$delete_rule)"
             " from rdb$relation_constraints RC"
             " join rdb$ref_constraints R on R.rdb$constraint_name = RC.rdb$constraint_name"
             " join rdb$relation_constraints PK on PK.rdb$constraint_name = R.rdb$const_name_uq"
             " join rdb$index_segments S on S.rdb$index_name = RC.rdb$index_name"
             " where PK.rdb$relation_name = 'ENTIDADES'");
  EXPECT_GT(Referencias.size(), 40u);
  for (const auto& L : Referencias) {
    const std::string Tabela = L[0], Coluna = L[1];
    if (L[2] == "CASCADE") continue;
    EXPECT_NE(Corpo.find("update " + Tabela + " set " + Coluna + " = :D where " + Coluna + " = :O;"),
              std::string::npos)
        << Tabela << "." << Coluna << " is neither moved nor deleted with the entity";
  }
}

}  // namespace
