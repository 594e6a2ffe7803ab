/*
 * Builds select texts from names a client asks for, and defines the data module that offers them.
 * Table, column and generator names cannot be bound as SQL parameters, so each Monta function
 * decodes the request, checks every name against the database, and only then joins it into the
 * text; values stay bound parameters. Each of these functions also replaces the caller's Params
 * with just the parameters its select uses. DMLeiturasServidor attaches them to their providers
 * and adds two selects with fixed text.
 */
#include "server/modules/lib/LeiturasServidor.h"

#include <algorithm>
#include <mutex>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/data/Params.h"
#include "platform/data/PedidoLayout.h"
#include "platform/db/DataBase.h"
#include "platform/db/Query.h"
#include "server/core/EsquemaBanco.h"

std::string MensagemGeneratorInexistente(const std::string& Nome) { return "Generator inexistente: " + Nome + "."; }
std::string MensagemColunaInexistente(const std::string& Tabela, const std::string& Coluna) {
  return "Coluna inexistente: " + Tabela + "." + Coluna + ".";
}

namespace {

// Tells whether the select returns at least one row. Values are bound by position, so Valores must
// follow the order of the parameters in Sql; only the first row is looked at.
bool Existe(TKvDataBase& Banco, const std::string& Sql, const std::vector<std::string>& Valores) {
  TKvQuery Q;
  Q.SetDatabase(&Banco);
  Q.SetSQLText(Sql);
  for (size_t I = 0; I < Valores.size(); ++I) Q.Params()[static_cast<int>(I)].AsString(Valores[I]);
  Q.Open();
  const bool R = !Q.Eof();
  Q.Close();
  return R;
}

// A generator of the database's users by that name: one found is
// remembered for the process, by database.
bool GeneratorExiste(TKvDataBase& Banco, const std::string& Nome) {
  // Shared by all threads of the process, so the set is touched only while the mutex is held. The
  // database name is part of the key because the same generator name may exist in one database and
  // not in another.
  static std::mutex Trava;
  static std::set<std::pair<std::string, std::string>> Achados;
  std::pair<std::string, std::string> Chave{Banco.DatabaseName(), Nome};
  {
    const std::lock_guard L(Trava);
    if (Achados.contains(Chave)) return true;
  }
  // Runs with the mutex released, so a slow query does not hold up other sessions. Two threads may
  // then both query the same name, which does no harm: the set keeps one entry. A miss is not
  // remembered, so a generator created later is found on the next request.
  if (!Existe(Banco,
              "select 1 from RDB$GENERATORS where RDB$GENERATOR_NAME = :NOME and coalesce(RDB$SYSTEM_FLAG, 0) = 0",
              {Nome}))
    return false;
  const std::lock_guard L(Trava);
  Achados.insert(std::move(Chave));
  return true;
}

// Builds the select that advances a generator by the requested count. The name goes into the text
// as it is, which is why its existence is checked first; the count is bound. Params is both input
// and output: it arrives with the client's values and leaves with QUANTIDADE alone.
std::string MontaGenerator(const TContextoSessao& Sessao, const std::string& Pedido, TParams& Params) {
  const std::string Nome = DecodificaNomes(Pedido, 1)[0];
  if (!GeneratorExiste(Sessao.Banco, Nome)) throw std::runtime_error(MensagemGeneratorInexistente(Nome));
  const TParam* Q = Params.FindParam("QUANTIDADE");
  // A missing or null count means one value. It is copied out here because Q points into Params,
  // which is replaced below.
  const int64_t Quantidade = Q && !Q->Value.EhNulo() ? Q->Value.ComoInteiro() : 1;
  // The bounds are inclusive: 1 and 100000 pass, 0 and 100001 are refused. Zero would return the
  // current value without reserving any, and a negative count would move the generator back. The
  // upper bound also keeps the cast to 32 bits exact.
  if (Quantidade < 1 || Quantidade > 100000) throw std::runtime_error(MensagemQuantidadeGenerator);
  Params = TParams();
  Params.CreateParam(TFieldType::ftInteger, "QUANTIDADE").Value = TValor::Inteiro32(static_cast<int32_t>(Quantidade));
  // GEN_ID returns the value after the step, which is the last of the reserved block. With the
  // generator at 40 and a count of 5 it returns 45, and the caller owns 41 to 45. RDB$DATABASE has
  // exactly one row, so the generator advances once.
  return "select gen_id(" + Nome + ", cast(:QUANTIDADE as integer)) as GEN_ID from RDB$DATABASE";
}

// Builds the read of one column by primary key. The request decodes to two names, table first and
// column second.
std::string MontaValorCampo(const TContextoSessao& Sessao, const std::string& Pedido, TParams& Params) {
  const std::vector<std::string> Nomes = DecodificaNomes(Pedido, 2);
  const std::string &Tabela = Nomes[0], &Coluna = Nomes[1];
  // PK is checked along with the requested column because the where clause below names it.
  if (!ColunaDeUsuario(Sessao.Banco, Tabela, Coluna) || !ColunaDeUsuario(Sessao.Banco, Tabela, "PK"))
    throw std::runtime_error(MensagemColunaInexistente(Tabela, Coluna));
  const TParam* Pk = Params.FindParam("PK");
  // Copied before Params is replaced, since Pk points into it. Without a PK parameter a default
  // value is bound instead, so the select always has its one parameter.
  const TValor Chave = Pk ? Pk->Value : TValor();
  Params = TParams();
  Params.CreateParam(TFieldType::ftInteger, "PK").Value = Chave;
  // The company column is added only if the table has it, and not when it is the requested column,
  // which would select it twice.
  const bool ComEmpresa = Coluna != "FK_EMPRESAS" && ColunaDeUsuario(Sessao.Banco, Tabela, "FK_EMPRESAS");
  // For column NOME of a table CLIENTES that has a company this gives "select NOME, FK_EMPRESAS
  // from CLIENTES where PK = :PK". The requested column stays first.
  return "select " + Coluna + (ComEmpresa ? ", FK_EMPRESAS" : "") + " from " + Tabela + " where PK = :PK";
}

// Builds a lookup by equal values, with an optional key to exclude and an optional company scope.
// Without requested columns it counts the matching rows; with them it reads one row. Conditions
// gather in Onde and their parameters in Ligados, side by side, so that the text and the
// parameters agree.
std::string MontaExisteLinha(const TContextoSessao& Sessao, const std::string& Texto, TParams& Params) {
  const TPedidoLinha Pedido = DecodificaPedidoLinha(Texto);
  const std::string& Tabela = Pedido.Tabela;
  // Every column name must pass through here before the finished text is returned, because names
  // are joined into it unbound.
  const auto Confere = [&](const std::string& Coluna) {
    if (!ColunaDeUsuario(Sessao.Banco, Tabela, Coluna))
      throw std::runtime_error(MensagemColunaInexistente(Tabela, Coluna));
  };
  TParams Ligados;
  // Carries one parameter over from the client's list under the same name, keeping its type. One
  // the client did not send is still created, as a string with a default value, so each name in
  // the text has a parameter. Client parameters that no condition uses are dropped.
  const auto Liga = [&](const std::string& Nome) {
    const TParam* Dado = Params.FindParam(Nome);
    Ligados.CreateParam(Dado ? Dado->DataType : TFieldType::ftString, Nome).Value = Dado ? Dado->Value : TValor();
  };
  std::string Onde;
  // The first condition opens the where clause and later ones continue it with "and"; with no
  // condition Onde stays empty and the select covers the whole table.
  const auto E = [&](const std::string& Condicao) { Onde += (Onde.empty() ? "\nwhere " : "\n  and ") + Condicao; };
  for (const std::string& Coluna : Pedido.Iguais) {
    Confere(Coluna);
    // The I_ prefix keeps these parameters apart from PKDIFERENTE and iFK_Empresas. A column
    // CODIGO gives "CODIGO = :I_CODIGO", and the client sends its value as I_CODIGO.
    E(Coluna + " = :I_" + Coluna);
    Liga("I_" + Coluna);
  }
  // Leaves out the row being edited when looking for duplicates. A null or zero key adds no
  // condition: for PKDIFERENTE = 7 row 7 is ignored, for 0 all rows are considered.
  if (const TParam* Pk = Params.FindParam("PKDIFERENTE"); Pk && !Pk->Value.EhNulo() && Pk->Value.ComoInteiro() != 0) {
    Confere("PK");
    E("PK <> :PKDIFERENTE");
    Liga("PKDIFERENTE");
  }
  // Company scope adds the company's own rows; the remaining scope also takes rows of the group
  // that company belongs to. The parameter is linked once although the group condition names it
  // twice. That condition keeps its outer parentheses because it is joined to the others with
  // "and", which binds tighter than its "or".
  if (Pedido.Escopo != TEscopoLinha::Todas) {
    Confere("FK_EMPRESAS");
    Liga("iFK_Empresas");
    if (Pedido.Escopo == TEscopoLinha::Empresa) {
      E("FK_EMPRESAS = :iFK_Empresas");
    } else {
      Confere("FK_GRUPOEMPRESAS");
      E("(FK_EMPRESAS = :iFK_Empresas or FK_GRUPOEMPRESAS = "
        "(select G.FK_GRUPOEMPRESAS from EMPRESAS G where G.PK = :iFK_Empresas))");
    }
  }
  // Checked before either form of select is built, while Params still holds the client's values.
  for (const std::string& Coluna : Pedido.Campos) Confere(Coluna);
  // Only now may the client's list be replaced, since Liga and the PKDIFERENTE test read from it.
  Params = std::move(Ligados);
  // A count returns one row even when nothing matches, so the caller reads EXISTE = 0 rather than
  // an empty result.
  if (Pedido.Campos.empty()) return "select count(*) as EXISTE from " + Tabela + Onde;
  std::string Colunas;
  for (const std::string& Coluna : Pedido.Campos) Colunas += (Colunas.empty() ? "" : ", ") + Coluna;
  if (ColunaDeUsuario(Sessao.Banco, Tabela, "FK_EMPRESAS")) Colunas += ", FK_EMPRESAS";
  // Ordering by PK makes "first 1" pick the lowest key among several matches. When PK is not among
  // the requested columns there is no order, and which matching row comes back is up to the
  // database.
  const bool PorChave = std::find(Pedido.Campos.begin(), Pedido.Campos.end(), "PK") != Pedido.Campos.end();
  return "select first 1 " + Colunas + " from " + Tabela + Onde + (PorChave ? "\norder by PK" : "");
}

}  // namespace

// The first three queries have no SQL here: the MontaSelect function of the provider that names
// them supplies it per request. The other two have fixed text. In QAreasEmpresa the outer
// parentheses around the company and group branches matter, because the ATIVO condition after them
// must hold for both. The group branch opens for a supervisor, or for a user with the right to at
// least one company of that group.
DefinicaoModulo DMLeiturasServidor() {
  return {
      .Classe = "TDMLeiturasServidor",
      // The built selects move to the connection of KOVRA_GENERICO and read in its session's read-only transaction.
      .Transacoes = {{"trLeiturasServidor"}, {"trSelecoesSessao"}},
      .Queries = {{.Nome = "QLeGenerator", .Transacao = "trLeiturasServidor"},
                  {.Nome = "QValorCampoPorPk", .Transacao = "trLeiturasServidor"},
                  {.Nome = "QExisteLinha", .Transacao = "trLeiturasServidor"},
                  {.Nome = "QEmpresasDoUsuario",
                   .Sql = "select E.PK, E.CODIGO, E.NOMEREDUZ from EMPRESAS E\n"
                          "where (select CRESULT from PROC_DIREITOEMPRESA(:iPkSistema, :iPkUsuario, E.PK)) = 'S'\n"
                          "order by E.CODIGO",
                   .Transacao = "trSelecoesSessao"},
                  {.Nome = "QAreasEmpresa",
                   .Sql = "select A.PK, A.FK_NIVELAREAS, A.FK_AREASEMPRESA, A.CODIGO, A.DESCRICAO from AREAS A\n"
                          "where (A.FK_EMPRESAS = :iFK_Empresas\n"
                          "       or (A.FK_GRUPOEMPRESAS = :iFK_GrupoEmpresas\n"
                          "           and (KV_EHSUPERVISOR(:iPkSistema, :iPkUsuario)\n"
                          "                or exists (select 1 from EMPRESAS E\n"
                          "                           where E.FK_GRUPOEMPRESAS = A.FK_GRUPOEMPRESAS\n"
                          "                             and (select CRESULT from PROC_DIREITOEMPRESA(:iPkSistema,\n"
                          "                                    :iPkUsuario, E.PK)) = 'S'))))\n"
                          "  and A.ATIVO = 'S'\n"
                          "order by A.FK_AREASEMPRESA, A.CODIGO",
                   .Transacao = "trSelecoesSessao"}},
      .Provedores = {
          {.Nome = "dspLeGenerator", .DataSet = "QLeGenerator", .SomenteLeitura = true, .MontaSelect = MontaGenerator},
          {.Nome = "dspValorCampoPorPk",
           .DataSet = "QValorCampoPorPk",
           .SomenteLeitura = true,
           .MontaSelect = MontaValorCampo},
          {.Nome = "dspExisteLinha",
           .DataSet = "QExisteLinha",
           .SomenteLeitura = true,
           .MontaSelect = MontaExisteLinha},
          {.Nome = "dspEmpresasDoUsuario",
           .DataSet = "QEmpresasDoUsuario",
           .Papel = TPapelProvedor::UsuarioDaSessao,
           .SomenteLeitura = true},
          {.Nome = "dspAreasEmpresa", .DataSet = "QAreasEmpresa", .SomenteLeitura = true}}};
}
