/*
 * Builds the SQL texts and the wiring of one data module at program start, and checks the deltas
 * of two of its providers. Constants and small builder functions produce the texts, Detalhe wraps
 * the nested ones, and DMCadContratos joins everything by name. A provider names its query or
 * procedure, and a query names its transaction, its update entry and, when nested, its master, so
 * a renamed entry has to change wherever it is quoted. The strings must stay above DMCadContratos,
 * since the globals of one file are initialised from top to bottom and it reads them while it is
 * built. ItensSoAlterados and OriginalNaoEliminado refuse a delta by throwing.
 */
#include <stdexcept>
#include <string>

#include "platform/base/Texto.h"
#include "platform/data/Delta.h"
#include "platform/data/Recusas.h"
#include "platform/db/Query.h"
#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// The contracts: the contract by select kind within the company, nesting its
// items (with the original value and start of their type-1 history row and
// the current value, P_VALORATUALITEMCONTRATO), each item's occurrences and
// value history, the user-defined values and the rental-object links, all
// saved in one transaction; the rental objects and their groups of the
// company or its group; one item's value history; the items of the batch
// value changes with their occurrences and history; and the readjustment
// and billing runs, each procedure in a transaction of its own.
namespace {

// NomeMoeda comes from the readjustment currency, not from the billing one, whose key is read
// without a name. The left joins keep a contract whose customer or currency is null.
// ObjetosLocacaoContrato is a scalar subquery, so the procedure may give at most one row for a
// contract. The text ends with what CondicaoTipoSelectEmpresa builds for alias C, so a change of
// that alias has to reach the call too.
const std::string SqlContratos =
    "select C.Pk, C.FK_Empresas, C.FK_Entidades, C.FK_EntidadesFiador, C.FK_MoedaCobranca, C.FK_MoedaReajuste,\n"
    "  C.FK_TipoPagamentoRecebimento, C.FK_Usuarios, C.Codigo, C.DataInicio, C.DataTermino, C.DataUltimaCobranca,\n"
    "  C.Descricao, C.DiaVencimento, C.FormaCobranca, C.MesReferenciaCobranca, C.Observacao, C.QtdeMesesCobranca,\n"
    "  C.QtdeMesesReajuste, E.CNPJ, E.CPF, E.Nome as NomeCliente, M.Descricao as NomeMoeda,\n"
    "  (select P.cCodigoObjeto from P_ObjetosLocacaoContrato(C.Pk) P) as ObjetosLocacaoContrato\n"
    "from Contratos C\n"
    "  left outer join Entidades E on E.Pk = C.FK_Entidades\n"
    "  left outer join Moedas M on M.Pk = C.FK_MoedaReajuste\n" +
    CondicaoTipoSelectEmpresa("Contratos", "C", "Codigo");

// The original value and start are the item's type-1 history row's, written
// as that nested row, never as columns of the item.
const char* const SqlItensContrato =
    "select I.Pk, I.FK_Contratos, I.FK_GradeProduto, I.Descricao, I.Quantidade, I.Reajusta,\n"
    "  (select first 1 H.Valor from HistoricoItemContrato H\n"
    "    where H.FK_ItensContrato = I.Pk and H.FK_TipoHistItemContrato = 1 order by H.Pk) as ValorOriginal,\n"
    "  (select first 1 H.Data from HistoricoItemContrato H\n"
    "    where H.FK_ItensContrato = I.Pk and H.FK_TipoHistItemContrato = 1 order by H.Pk) as DataInicialItem,\n"
    "  (select cast(V.nValor as numeric(18,2)) from P_ValorAtualItemContrato(I.Pk) V) as ValorAtual\n"
    "from ItensContrato I\n"
    "where I.FK_CONTRATOS = :Pk\n"
    "order by I.Pk";

// Occurrence and history keys are read as expressions: a row appended
// without one is keyed by the table's trigger.
std::string SqlOcorrencias(const char* Parametro) {
  // Parametro goes into the text as it stands, so callers pass a parameter's name such as ":Pk",
  // never a value. The newest change comes first: of two occurrences of the same day, the one at
  // 14:30 precedes the one at 10:00, and at the same time the higher key wins. The left joins keep
  // an occurrence without a user or type.
  return std::string(
             "select cast(O.Pk as integer) as Pk, O.FK_ItensContrato, O.FK_TipoOcocrrenciaItensContrato,\n"
             "  O.FK_Usuarios, O.DataAlteracao, O.HoraAlteracao, O.DataInicio, O.DataTermino,\n"
             "  O.PercentualDesconto, O.ValorDesconto, U.Nome as NomeUsuario, T.Descricao as TipoOcorrencia\n"
             "from OcorrenciasItemContrato O\n"
             "  left outer join Usuarios U on U.Pk = O.FK_Usuarios\n"
             "  left outer join TipoOcorrenciaItensContrato T on T.Pk = O.FK_TipoOcocrrenciaItensContrato\n"
             "where O.FK_ITENSCONTRATO = ") +
         Parametro +
         "\n"
         "order by O.DataAlteracao desc, O.HoraAlteracao desc, O.Pk desc";
}

// Columns of a history row, with its user's name and its type's description as Tipo; Chave the
// key's column, or an expression where a row without a key is keyed by the trigger.
std::string SqlHistorico(const char* Tipo, const char* Parametro, const char* Ordem,
                         const char* Chave = "cast(H.Pk as integer) as Pk") {
  // All four arguments are pasted into the SQL as text. Tipo becomes a column name of the result:
  // "TipoHistorico" gives "T.Descricao as TipoHistorico", while the stand-alone history query asks
  // for DescricaoTipoHistorico. Ordem is the whole list after "order by", which lets the
  // contract's history run from the oldest row and the batch one from the newest. The default
  // Chave hides the key behind a cast; passing "H.Pk" reads it as a plain column.
  return std::string("select ") + Chave +
         ", H.FK_ItensContrato, H.FK_TipoHistItemContrato, H.FK_Usuarios,\n"
         "  H.Valor, H.Observacao, H.Data, H.DataAlteracao, H.HoraAlteracao, U.Nome as NomeUsuario,\n"
         "  T.Descricao as " +
         Tipo +
         "\n"
         "from HistoricoItemContrato H\n"
         "  left outer join Usuarios U on U.Pk = H.FK_Usuarios\n"
         "  left outer join TipoHistItemContrato T on T.Pk = H.FK_TipoHistItemContrato\n"
         "where H.FK_ITENSCONTRATO = " +
         Parametro + "\norder by " + Ordem;
}

// Each row carries its value in one of three typed columns, or leaves them null. There is no
// "order by", so the order of the rows is not guaranteed.
const char* const SqlMDContratos =
    "select M.Pk, M.FK_CamposMD, M.FK_Contratos, M.Numerico, M.Data, M.Caracter\n"
    "from MD_Contratos M\n"
    "where M.FK_CONTRATOS = :Pk";

// The key is cast, as in SqlOcorrencias, and so is an expression in the result. FK_ObjetosLocacao
// is the link's own column, while the code and description come from the joined object and are
// there for display. OC.Pk settles the order of links that have the same object code.
const char* const SqlObjetosContrato =
    "select cast(OC.Pk as integer) as Pk, OC.FK_ObjetosLocacao, OC.FK_Contratos,\n"
    "  O.Codigo as CodigoObjeto, O.Descricao as DescricaoObjeto\n"
    "from ObjetosContrato OC\n"
    "  left outer join ObjetosLocacao O on O.Pk = OC.FK_ObjetosLocacao\n"
    "where OC.FK_CONTRATOS = :Pk\n"
    "order by O.Codigo, OC.Pk";

// A group has to meet both conditions, the company scope and the key choice. Both are built for
// alias G, so the alias in the "from" and the two arguments must change together.
const std::string SqlGrupoObjetosLocacao =
    "select G.Pk, G.FK_Empresas, G.FK_GrupoEmpresas, G.Codigo, G.Descricao\n"
    "from GrupoObjetosLocacao G\n"
    "where " + EscopoEmpresa("G") + "\n  and " + ChaveOuTodas("G") + "\n"
    "order by G.Codigo";

// Objects and groups both have FK_Empresas and FK_GrupoEmpresas, so the conditions are built for
// alias O: with G they would test the group's scope instead of the object's. The left join keeps
// an object that has no group, with CodigoGrupo and DescricaoGrupo null.
const std::string SqlObjetosLocacao =
    "select O.Pk, O.FK_Empresas, O.FK_GrupoEmpresas, O.FK_GrupoObjetoLocacao, O.Ativo, O.Codigo, O.Descricao,\n"
    "  G.Codigo as CodigoGrupo, G.Descricao as DescricaoGrupo\n"
    "from ObjetosLocacao O\n"
    "  left outer join GrupoObjetosLocacao G on G.Pk = O.FK_GrupoObjetoLocacao\n"
    "where " + EscopoEmpresa("O") + "\n  and " + ChaveOuTodas("O") + "\n"
    "order by O.Codigo";

// A condition left out when the integer parameter is 0 or null.
std::string SalvoZero(const char* Param, const std::string& Condicao) {
  // For "iPkCliente" this gives "(coalesce(cast(:iPkCliente as integer), 0) = 0 or C.FK_Entidades
  // = :iPkCliente)". With 0 or null the first half is true and every row passes; with 7 only
  // customer 7 does. The cast gives the parameter a type where no column does. The outer
  // parentheses are needed because the results are chained with "and", which binds tighter than
  // "or".
  return std::string("(coalesce(cast(:") + Param + " as integer), 0) = 0 or " + Condicao + ")";
}

// A condition left out when the date parameter is null or the empty date.
std::string SalvoDataVazia(const char* Param, const std::string& Condicao) {
  // A null parameter is first turned into the empty date by coalesce, so one comparison covers
  // both cases. Without it, null would make the comparison unknown and the filter would drop rows
  // instead of standing aside. Condicao may hold several terms joined by "and", as the one for
  // dDataReferencia does.
  return std::string("(coalesce(cast(:") + Param + " as date), date '1899-12-30') = date '1899-12-30' or " +
         Condicao + ")";
}

// A contract's date that may be null or the empty date.
std::string DataVaziaOu(const char* Coluna, const std::string& Condicao) {
  // Unlike SalvoDataVazia, this tests the row's column and not the parameter. With "C.DataTermino
  // >= :dDataReferencia", a contract without an end date is in force on whatever reference date,
  // one that ends on that very day still is, and one that ended the day before is not.
  return std::string("(") + Coluna + " is null or " + Coluna + " = date '1899-12-30' or " + Condicao + ")";
}

// The items of the company's contracts for a batch change of their value
// history; the item's description is read as an expression, so a change
// writes only its key, quantity and readjustment mark.
const std::string SqlManItensContrato =
    "select I.Pk, I.Quantidade, I.Reajusta, cast(I.Descricao as varchar(2048)) as DescricaoItem,\n"
    "  C.FK_MoedaCobranca, C.FK_TipoPagamentoRecebimento, C.Codigo, C.DataInicio, C.DataTermino,\n"
    "  C.DiaVencimento, C.DataUltimaCobranca, C.QtdeMesesReajuste, C.QtdeMesesCobranca,\n"
    "  C.MesReferenciaCobranca, C.FormaCobranca, cast(C.Descricao as varchar(100)) as DescricaoContrato,\n"
    "  E.Nome as NomeCliente, M.Descricao as NomeMoeda,\n"
    "  (select cast(U.nValor as numeric(18,2)) from P_UltimoHistItemContrato(I.Pk) U) as ValorAtual,\n"
    "  (select U.dData from P_UltimoHistItemContrato(I.Pk) U) as DataUltimoHistorico,\n"
    "  (select P.cCodigoObjeto from P_ObjetosLocacaoContrato(C.Pk) P) as ObjetosLocacaoContrato,\n"
    "  (select min(O.DataInicio) from OcorrenciasItemContrato O\n"
    "    where O.FK_ItensContrato = I.Pk and O.FK_TipoOcocrrenciaItensContrato = 2) as DataCancelamento\n"
    "from ItensContrato I\n"
    "  join Contratos C on C.Pk = I.FK_Contratos\n"
    "  left outer join Entidades E on E.Pk = C.FK_Entidades\n"
    "  left outer join Moedas M on M.Pk = C.FK_MoedaReajuste\n"
    "where C.FK_Empresas = :FK_Empresas\n"
    "  and " +
    SalvoDataVazia("dDataReferencia",
                   "(" + DataVaziaOu("C.DataTermino", "C.DataTermino >= :dDataReferencia") + "\n" +
                       "    and " + DataVaziaOu("C.DataInicio", "C.DataInicio <= :dDataReferencia") + "\n" +
                       "    and not exists (select 1 from OcorrenciasItemContrato O\n"
                       "      where O.FK_ItensContrato = I.Pk and O.FK_TipoOcocrrenciaItensContrato = 2\n"
                       "        and O.DataInicio <= :dDataReferencia))") +
    "\n  and " + SalvoZero("iPkCliente", "C.FK_Entidades = :iPkCliente") + "\n  and " +
    SalvoZero("iPkGradeProduto", "I.FK_GradeProduto = :iPkGradeProduto") + "\n  and " +
    SalvoZero("iPkGrupoCliente", "E.FK_GrupoEntidadesCliente = :iPkGrupoCliente") + "\n  and " +
    SalvoZero("iPkGrupoObjetos",
              "exists (select 1 from ObjetosContrato OC\n"
              "    join ObjetosLocacao OL on OL.Pk = OC.FK_ObjetosLocacao\n"
              "    where OC.FK_Contratos = C.Pk and OL.FK_GrupoObjetoLocacao = :iPkGrupoObjetos)") +
    "\n  and " +
    SalvoZero("iPkObjeto",
              "exists (select 1 from ObjetosContrato OC\n"
              "    where OC.FK_Contratos = C.Pk and OC.FK_ObjetosLocacao = :iPkObjeto)") +
    "\n  and " +
    SalvoDataVazia("dInicial", "(select U.dData from P_UltimoHistItemContrato(I.Pk) U) >= :dInicial") +
    "\n  and " + SalvoDataVazia("dFinal", "(select U.dData from P_UltimoHistItemContrato(I.Pk) U) <= :dFinal") +
    "\n  and " +
    SalvoZero("iPkTipoHistItemContrato",
              "(select U.iPkTipoHistItemContrato from P_UltimoHistItemContrato(I.Pk) U) = :iPkTipoHistItemContrato") +
    "\norder by C.Codigo, I.Pk";

// Makes a query nested under another of the same module. No call here passes Transacao, so details
// share TrContratos with their masters QContratos and qManItensContrato; a detail given another
// transaction would no longer be saved together with its master's rows.
DefinicaoQuery Detalhe(const char* Nome, std::string Sql, const char* Atualizacao, const char* Mestre,
                       const char* FieldLink, const char* Transacao = "TrContratos") {
  // Mestre must be the Nome of a query of the module, and FieldLink the detail's column that holds
  // the master's key: FK_CONTRATOS for the items, FK_ITENSCONTRATO for what hangs below an item.
  // Sql was taken by value, so it can be moved out here and must not be read afterwards.
  return {.Nome = Nome,
          .Sql = std::move(Sql),
          .Transacao = Transacao,
          .Atualizacao = Atualizacao,
          .Mestre = Mestre,
          .FieldLink = FieldLink};
}

// Gives the position of a field in the delta, which is also the position of its value in each
// row's Originais.
int IndiceDoCampo(const TDelta& Delta, const char* Nome) {
  // The comparison ignores case because the queries write "Pk" while the checks ask for "PK". The
  // first match wins.
  for (size_t I = 0; I < Delta.Campos.size(); ++I)
    if (Utf8::IguaisSemCaixa(Delta.Campos[I].Name, Nome)) return static_cast<int>(I);
  // -1 is the reason for the int result; callers test it before turning the position into a
  // size_t.
  return -1;
}

// The batch forms change the items' history: an item is only ever changed there.
void ItensSoAlterados(const TDelta& Delta, TKvDataBase&) {
  // One inserted or deleted row is enough to refuse the whole delta, even if the others are plain
  // changes. The database is not needed, but the parameter stays because the function is assigned
  // to ConfereDelta with the same signature as OriginalNaoEliminado.
  for (const TLinhaDelta& L : Delta.Linhas)
    if (L.Status == TUpdateStatus::usInserted || L.Status == TUpdateStatus::usDeleted)
      throw std::runtime_error("Os itens de contrato são incluídos e eliminados somente no cadastro de contratos.");
}

// The original value's row stays while its item does.
void OriginalNaoEliminado(const TDelta& Delta, TKvDataBase& Banco) {
  // The position is the same for all rows, so it is looked up once before the loop.
  const int Pk = IndiceDoCampo(Delta, "PK");
  for (const TLinhaDelta& L : Delta.Linhas) {
    // Only deletions go on to the query. A deleted row is identified by the key it was read with,
    // hence Originais and not the new values.
    if (L.Status != TUpdateStatus::usDeleted || Pk < 0 || static_cast<size_t>(Pk) >= L.Originais.size()) continue;
    TKvQuery Q;
    Q.SetDatabase(&Banco);
    // The type is asked of the table by key and not read from the delta, so the stored row decides
    // whether it is the original value. The text has a single parameter, which is why index 0 is
    // the key.
    Q.SetSQLText("select 1 from HISTORICOITEMCONTRATO where PK = :PK and FK_TIPOHISTITEMCONTRATO = 1");
    Q.Params()[0].SetValue(L.Originais[static_cast<size_t>(Pk)]);
    Q.Open();
    // A row comes back only if the key exists and its type is 1; a history row of another type
    // gives an empty result and may be deleted.
    const bool Original = !Q.Eof();
    Q.Close();
    // Thrown after the query is closed. It ends the loop at the first such row, so one original
    // value among several deletions refuses them all.
    if (Original) throw std::runtime_error("O histórico de Valor Original não pode ser eliminado.");
  }
}

// A procedure's run: its stored procedure in its transaction, the session's
// user in IFK_USUARIOS, the operation right of one of the forms that run it.
DefinicaoProvedor Execucao(const char* Nome, const char* Procedimento, const char* Form) {
  // DataSet takes the name of an entry in Procedimentos, not the database's procedure:
  // "SPFaturaContratos" leads to P_GERAFATURAMENTOCONTRATOS in TrFaturaContratos. Each run asks
  // for the insert right. IFK_USUARIOS has to be the name of a parameter of the procedure, so a
  // new one run this way needs it too.
  return {.Nome = Nome,
          .DataSet = Procedimento,
          .Operacao = TipoDireito::Inclui,
          .FormsDaOperacao = {Form},
          .ParamsUsuarioDaSessao = {"IFK_USUARIOS"}};
}

}  // namespace

// The batch queries have update entries of their own, although they write the same tables as the
// contract's: HISTORICOITEMCONTRATO has three. QManHistoricoItemContrato is not nested and is read
// by iFK_ItensContrato, so its provider spells out the way from the item to its contract through
// FK_CONTRATOS. The billing, pre-invoice and receivables runs share the right of the form
// FaturaContratos, while the two readjustments have a form each. Designated initialisers have to
// follow the order in which the members are declared.
extern const DefinicaoModulo DMCadContratos{
    .Classe = "TRDMCadContratos",
    .Transacoes = {{"TrContratos"},
                   {"TrGrupoObjetosLocacao"},
                   {"TrObjetosLocacao"},
                   {"TrReajustaContratos"},
                   {"TrReajustaContratosPercFixo"},
                   {"TrFaturaContratos"},
                   {"TrGeraPreNota"},
                   {"TrGeraTitulosReceber"}},
    .Atualizacoes = {{.Nome = "updContratos", .Tabela = "CONTRATOS"},
                     {.Nome = "updItensContratos", .Tabela = "ITENSCONTRATO"},
                     {.Nome = "updOcorrencias", .Tabela = "OCORRENCIASITEMCONTRATO"},
                     {.Nome = "updHistoricoItem", .Tabela = "HISTORICOITEMCONTRATO"},
                     {.Nome = "updMD_Contratos", .Tabela = "MD_CONTRATOS"},
                     {.Nome = "updObjetosContrato", .Tabela = "OBJETOSCONTRATO"},
                     {.Nome = "updGrupoObjetosLocacao", .Tabela = "GRUPOOBJETOSLOCACAO"},
                     {.Nome = "updObjetosLocacao", .Tabela = "OBJETOSLOCACAO"},
                     {.Nome = "updManHistoricoItemContrato", .Tabela = "HISTORICOITEMCONTRATO"},
                     {.Nome = "updManItensContrato", .Tabela = "ITENSCONTRATO"},
                     {.Nome = "updManOcorrencias", .Tabela = "OCORRENCIASITEMCONTRATO"},
                     {.Nome = "updManHistoricoItem", .Tabela = "HISTORICOITEMCONTRATO"}},
    .Queries = {{.Nome = "QContratos", .Sql = SqlContratos, .Transacao = "TrContratos", .Atualizacao = "updContratos"},
                Detalhe("QItensContratos", SqlItensContrato, "updItensContratos", "QContratos", "FK_CONTRATOS"),
                Detalhe("QOcorrencias", SqlOcorrencias(":Pk"), "updOcorrencias", "QItensContratos",
                        "FK_ITENSCONTRATO"),
                Detalhe("QHistoricoItem", SqlHistorico("TipoHistorico", ":Pk", "H.Data, H.Pk"), "updHistoricoItem",
                        "QItensContratos", "FK_ITENSCONTRATO"),
                Detalhe("QMD_Contratos", SqlMDContratos, "updMD_Contratos", "QContratos", "FK_CONTRATOS"),
                Detalhe("QObjetosContrato", SqlObjetosContrato, "updObjetosContrato", "QContratos", "FK_CONTRATOS"),
                {.Nome = "QGrupoObjetosLocacao",
                 .Sql = SqlGrupoObjetosLocacao,
                 .Transacao = "TrGrupoObjetosLocacao",
                 .Atualizacao = "updGrupoObjetosLocacao"},
                {.Nome = "QObjetosLocacao",
                 .Sql = SqlObjetosLocacao,
                 .Transacao = "TrObjetosLocacao",
                 .Atualizacao = "updObjetosLocacao"},
                {.Nome = "QManHistoricoItemContrato",
                 // Its rows are keyed by the screen from the history's generator.
                 .Sql = SqlHistorico("DescricaoTipoHistorico", ":iFK_ItensContrato", "H.Data, H.Pk", "H.Pk"),
                 .Transacao = "TrContratos",
                 .Atualizacao = "updManHistoricoItemContrato"},
                {.Nome = "qManItensContrato",
                 .Sql = SqlManItensContrato,
                 .Transacao = "TrContratos",
                 .Atualizacao = "updManItensContrato"},
                Detalhe("qManOcorrencias", SqlOcorrencias(":Pk"), "updManOcorrencias", "qManItensContrato",
                        "FK_ITENSCONTRATO"),
                Detalhe("qManHistoricoItem", SqlHistorico("TipoHistorico", ":Pk", "H.Data desc, H.Pk desc"),
                        "updManHistoricoItem", "qManItensContrato", "FK_ITENSCONTRATO")},
    .Procedimentos = {{"SPReajustaContratos", "P_REAJUSTACONTRATOS", "TrReajustaContratos"},
                      {"SPReajustaContratosPercFixo", "P_REAJUSTACONTRATOSPERCFIXO", "TrReajustaContratosPercFixo"},
                      {"SPFaturaContratos", "P_GERAFATURAMENTOCONTRATOS", "TrFaturaContratos"},
                      {"SPGeraPreNotas", "P_GERAPRENOTACONTRATOS", "TrGeraPreNota"},
                      {"SPGeraTitulosReceber", "P_GERATITULOSRECEBERCONTRATOS", "TrGeraTitulosReceber"}},
    .Provedores = {{.Nome = "dspContratos", .DataSet = "QContratos"},
                   {.Nome = "dspGrupoObjetosLocacao", .DataSet = "QGrupoObjetosLocacao"},
                   {.Nome = "dspObjetosLocacao", .DataSet = "QObjetosLocacao"},
                   {.Nome = "dspManHistoricoItemContrato",
                    .DataSet = "QManHistoricoItemContrato",
                    .ConfereDelta = OriginalNaoEliminado,
                    .ChavesMestre = {{"iFK_ItensContrato", "ITENSCONTRATO", {{"FK_CONTRATOS", "CONTRATOS"}}}}},
                   {.Nome = "dspManItensContrato", .DataSet = "qManItensContrato", .ConfereDelta = ItensSoAlterados},
                   Execucao("dspReajustaContratos", "SPReajustaContratos", "ReajustaContratos"),
                   Execucao("dspReajustaContratosPercFixo", "SPReajustaContratosPercFixo",
                            "ReajustaContratosPercentualFixo"),
                   Execucao("dspFaturaContratos", "SPFaturaContratos", "FaturaContratos"),
                   Execucao("dspGeraPreNotas", "SPGeraPreNotas", "FaturaContratos"),
                   Execucao("dspGeraTitulosRecebe", "SPGeraTitulosReceber", "FaturaContratos")},
};
