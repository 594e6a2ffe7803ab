// The requisition control over the protocol: control lines appended without
// a key get the database's, a line changed and one deleted in the same
// apply; another company's requisition is not read, and a line sent under
// an item of another company's requisition is refused.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/data/CodificacaoPacote.h"
#include "server/core/SenhaUsuario.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"
#include "tests/server/programa/PedidosProtocolo.h"

namespace {

// The hash stored for CONTROLADOR and the login in SetUp both use this constant, so the two can't
// drift apart.
constexpr const char* SenhaControle = "Controle456";

// CONTROLADOR (81) works for company 1; requisition 1 (company 1) asks 10
// of variant 1 (item 11, a pending line 21 of 10 and a delivered line 22
// of 0), requisition 2 (company 2) 5 (item 12).
void CriaRequisicoesControle(const TServidorTeste& Servidor) {
  // Writes to the server's database file directly, without going through the protocol. B closes at
  // the end of the function, before SetUp makes its connection.
  TBancoTeste B(Servidor.Arquivo());
  // Parents come before the rows that refer to them: user before its system, company and form
  // rows, requisition before items, items before control lines. The form permission is an insert
  // from a select, so if FORMS had no 'CadControleRequisicao' it would add no row and raise no
  // error. CONTROLADOR gets a USUARIOSPOREMPRESA row for company 1 and none for company 2, which
  // is what the refusal test rests on.
  Executa(B.Banco,
          {"insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA, SUPERVISORGERAL) values (81, 181, 'CONTROLADOR', '" +
               HashSenhaUsuario(SenhaControle, 1000) + "', 'N')",
           "insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO) values (181, 2, 81, 'S')",
           "insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (181, 1, 81)",
           "insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE, IMPRIME)"
           " select 181, PK, 181, 'S', 'S', 'S', 'S', 'N' from FORMS where NOMEINTERNO = 'CadControleRequisicao'",
           "insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ, FK_GRUPOEMPRESAS) values (2, 2, 'SEGUNDA', 'SEG', 1)",
           "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (5, 1, 'UN', 'UNIDADE')",
           "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_UNIDADEESTOQUE)"
           " values (1, 1, 'P1', 'PARAFUSO', 5)",
           "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (1, 1, 'P1', 'PARAFUSO')",
           "insert into REQUISICAO (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO) values (1, 1, 1, '2026-03-02')",
           "insert into REQUISICAO (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO) values (2, 2, 1, '2026-03-02')",
           "insert into ITENSREQUISICAO (PK, FK_REQUISICAO, FK_GRADEPRODUTO, CODIGOITEM, QUANTIDADE)"
           " values (11, 1, 1, 1, 10)",
           "insert into ITENSREQUISICAO (PK, FK_REQUISICAO, FK_GRADEPRODUTO, CODIGOITEM, QUANTIDADE)"
           " values (12, 2, 1, 1, 5)",
           "insert into CONTROLEREQUISICAO (PK, FK_ITENSREQUISICAO, FK_SITUACAOREQUISICAO, DATA, QUANTIDADE)"
           " values (21, 11, 1, '2026-03-02', 10)",
           "insert into CONTROLEREQUISICAO (PK, FK_ITENSREQUISICAO, FK_SITUACAOREQUISICAO, DATA, QUANTIDADE)"
           " values (22, 11, 4, '2026-03-02', 0)"});
}

// Logs in as CONTROLADOR, an ordinary user with 'N' in SUPERVISORGERAL, instead of the
// administrator, so that the limits by company apply. GoogleTest builds a new fixture for each
// test, so no test sees another's changes.
class ControleRequisicaoServidor : public ::testing::Test {
protected:
  void SetUp() override {
    // The user must exist before the login below.
    CriaRequisicoesControle(Servidor);
    Conexao = Servidor.Conecta();
    // A refused login is thrown, so the test body doesn't run with a connection that has no
    // session.
    if (!Conexao->Login("CONTROLADOR", SenhaControle)) throw std::runtime_error("login de teste recusado");
    Modulo.ParentConnection = Conexao.get();
    Modulo.ChildName = "DMControleRequisicao";
  }
  // Reads one requisition's items with their control lines nested in each. A refusal by the server
  // leaves here as EErroServidor, which OutraEmpresaRecusada expects for requisition 2.
  TPacoteDados Le(int Requisicao) {
    TParams P = Modulo.GetParams("dspControleRequisicao");
    P.ParamByName("FK_REQUISICAO").Value = TValor::Inteiro32(Requisicao);
    return DecodificaPacote(Modulo.AS_GetRecords("dspControleRequisicao", -1, false, "", P));
  }
  // Item 11's pending line lowered to 4, its delivered line deleted and a
  // line of 6 delivered appended without a key, linked to Item.
  std::string Grava(int Item) {
    // Requisition 1 is read whatever Item is. With Item 12 the read therefore succeeds, and the
    // appended line's link is the one thing in the delta that belongs to another company.
    const TPacoteDados Itens = Le(1);
    const TLinhaPacote& Lido = Itens.Linhas.at(0);
    const TFieldDefs& Campos = Itens.Campos[Coluna(Itens.Campos, "QControleRequisicao")].ChildDefs;
    const TLinhaPacote& Pendente = Lido.Aninhados.at(0).at(0);
    const TLinhaPacote& Entregue = Lido.Aninhados.at(0).at(1);
    // The item itself goes unmodified; it is sent just to carry its control lines.
    TLinhaDelta Linha{.Id = 1, .Status = TUpdateStatus::usUnmodified, .Originais = Lido.Valores, .Novos = {}};
    // Both sides start from the values read, so the quantity set next is the one difference
    // between them.
    TLinhaDelta P{
        .Id = 2, .Status = TUpdateStatus::usModified, .Originais = Pendente.Valores, .Novos = Pendente.Valores};
    P.Novos[Coluna(Campos, "QUANTIDADE")] = TValor::Decimal(TDecimal::DeTexto("4"));
    TLinhaDelta E{.Id = 3, .Status = TUpdateStatus::usDeleted, .Originais = Entregue.Valores, .Novos = {}};
    // Copied from the delivered line, so the new one has the same situation (4) and date; key,
    // item and quantity are then replaced.
    TLinhaDelta N{.Id = 4, .Status = TUpdateStatus::usInserted, .Originais = {}, .Novos = Entregue.Valores};
    // An empty key leaves the numbering to the server. Keeping the copied 22 would reuse the key
    // of the line deleted in this same delta.
    N.Novos[Coluna(Campos, "PK")] = TValor();
    N.Novos[Coluna(Campos, "FK_ITENSREQUISICAO")] = TValor::Inteiro32(Item);
    N.Novos[Coluna(Campos, "QUANTIDADE")] = TValor::Decimal(TDecimal::DeTexto("6"));
    // One list for the item's one nested dataset, holding the change, the deletion and the
    // insertion in that order.
    Linha.Aninhados = {{P, E, N}};
    // A refusal can come back in the error list or as an exception. Both end as its message, and
    // an empty string means the delta was applied.
    try {
      const std::vector<TErroAplicacao> Erros =
          Modulo.AS_ApplyUpdates("dspControleRequisicao", CodificaDelta(TDelta{Itens.Campos, {Linha}}), 0);
      return Erros.empty() ? std::string() : Erros[0].Mensagem;
    } catch (const EErroServidor& Erro) {
      return Erro.what();
    }
  }
  // The key made by the database can't be foretold, so any key but 21 and 22 is shown as 'nova'.
  // The connection is the test's own and sees what the server has committed.
  TLinhas Gravadas() {
    TBancoTeste B(Servidor.Arquivo());
    return Linhas(B.Banco,
                  "select FK_ITENSREQUISICAO, FK_SITUACAOREQUISICAO, QUANTIDADE, iif(PK in (21, 22), PK, 'nova')"
                  " from CONTROLEREQUISICAO order by FK_ITENSREQUISICAO, FK_SITUACAOREQUISICAO");
  }

  // Members are destroyed in reverse order: Modulo, which holds a plain pointer to Conexao, goes
  // first and the server last.
  TServidorTeste Servidor;
  std::unique_ptr<TKvSocketConnection> Conexao;
  TKvSharedConnection Modulo;
};

TEST_F(ControleRequisicaoServidor, LinhaNovaGanhaChaveDoBanco) {
  const TPacoteDados Itens = Le(1);
  ASSERT_EQ(Itens.Linhas.size(), 1u);
  EXPECT_EQ(Itens.Linhas[0].Aninhados.at(0).size(), 2u);
  EXPECT_EQ(Grava(11), "");
  // 'nova' on the delivered line proves that 22 was deleted and another row inserted, not 22
  // updated to 6. The two lines, 4 and 6, still add up to the item's 10.
  EXPECT_EQ(Gravadas(), (TLinhas{{"11", "1", "4.000000", "21"}, {"11", "4", "6.000000", "nova"}}));
}

TEST_F(ControleRequisicaoServidor, OutraEmpresaRecusada) {
  EXPECT_THROW(Le(2), EErroServidor);
  // Any message will do here; the next check shows that nothing was written.
  EXPECT_NE(Grava(12), "");
  EXPECT_EQ(Gravadas(), (TLinhas{{"11", "1", "10.000000", "21"}, {"11", "4", "0.000000", "22"}}));
}

// The items are read only: a changed item is refused with its lines.
TEST_F(ControleRequisicaoServidor, ItemAlteradoRecusado) {
  const TPacoteDados Itens = Le(1);
  const TLinhaPacote& Lido = Itens.Linhas.at(0);
  TLinhaDelta Linha{.Id = 1, .Status = TUpdateStatus::usModified, .Originais = Lido.Valores, .Novos = Lido.Valores};
  Linha.Novos[Coluna(Itens.Campos, "QTDEITEM")] = TValor::Decimal(TDecimal::DeTexto("99"));
  // An empty list for the nested dataset: no control line is sent, so the refusal can come from
  // the changed item alone.
  Linha.Aninhados = {{}};
  std::string Erro;
  try {
    const std::vector<TErroAplicacao> Erros =
        Modulo.AS_ApplyUpdates("dspControleRequisicao", CodificaDelta(TDelta{Itens.Campos, {Linha}}), 0);
    if (!Erros.empty()) Erro = Erros[0].Mensagem;
  } catch (const EErroServidor& E) {
    Erro = E.what();
  }
  // Had the save gone through, Erro would be empty and the text not found, so this also fails when
  // there is no refusal.
  EXPECT_NE(Erro.find("somente grava as linhas de controle"), std::string::npos) << Erro;
  TBancoTeste B(Servidor.Arquivo());
  EXPECT_EQ(Linhas(B.Banco, "select QUANTIDADE from ITENSREQUISICAO where PK = 11"), (TLinhas{{"10.000000"}}));
}

}  // namespace
