#pragma once
// A child module as data: its transactions, queries with their SQL, update
// statements, detail links, stored procedures and providers. One generic
// module class (ModuloGenerico.h) builds the runtime objects from it.
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/Transaction.h"
#include "server/core/UsuariosBanco.h"

struct TDelta;
class TDireitosUsuario;
class TKvDataBase;
class TParams;

struct DefinicaoTransacao {
  std::string Nome;  // standard: read_committed, rec_version, nowait; rollback by default
  TTransactionAction AcaoPadrao = TTransactionAction::TARollback;
  // Auto-stop action none: a read stays in its transaction until the
  // client's data request 4 or the module's end (otherwise it commits).
  bool SemAutoStop = false;
  // The transaction's options (TKvTransaction::SetParams); empty: the standard ones.
  std::vector<std::string> Parametros;
};

// A link from a row to another: the row's column and the table whose PK it holds.
struct DefinicaoLigacao {
  std::string Coluna;
  std::string Tabela;
};

// The update statements of a query. Statements left empty are generated
// from the table and key: an insert writes the columns of the query that
// come from the table and that the row gives a value (a null one takes the
// table's default); a modify writes the columns the row changes and a
// delete removes the row, each finding it by the key's value and the values
// before the change of the columns it changes (TKvGeracaoPorLinha).
struct DefinicaoAtualizacao {
  std::string Nome;
  std::string Tabela;
  std::string Chave = "PK";
  std::string Insere, Altera, Apaga;
  // Columns written when a row is inserted, never by a modify: other
  // routines keep them, and a form's save must not restore an old value.
  std::vector<std::string> SoNaInclusao;
  // For a table without a company that no nest links to its master: the
  // column of a row that holds the key (PK) of the row it belongs to, and
  // that row's table. The session follows it to check a written row's
  // company as it follows a nest's link.
  std::vector<DefinicaoLigacao> Mestres;
};

struct DefinicaoQuery {
  std::string Nome;
  std::string Sql;
  std::string Transacao;    // empty: the connection's default transaction
  std::string Atualizacao;  // the update statements' name; empty: none
  std::string Mestre;       // the master query of a nested detail
  std::string FieldLink;    // the detail column that holds the master's key
  // Secret columns ("TABELA.COLUNA"), kept encrypted with the installation's
  // key: the query's provider answers MascaraSegredo where one is stored
  // (blank where none) and encrypts what it writes, but for a new value
  // equal to the mask, which keeps the stored one; a provider of role
  // SegredosEmClaro or UsuarioDaSessao answers them in clear; the providers
  // whose select the server builds (MontaSelect), blank.
  std::vector<std::string> Segredos;
  // The secrets' earlier stored form is the clear text: a value without the
  // encrypted form's prefix is answered as stored.
  bool SegredosAntesEmClaro = false;
};

struct DefinicaoProcedimento {
  std::string Nome;
  std::string Procedimento;
  std::string Transacao;
};

// What the session does around a provider's read, for the providers that
// touch the login or the rights of its user.
enum class TPapelProvedor {
  Comum,
  // The login: the parameters cNomeUsuario and cSenha are checked against
  // the stored hash before the read; the only read served before a login.
  Login,
  // Another user's consent: the same check, the session unchanged.
  Autorizante,
  // The rights (and the secrets, in clear) of the session's own user:
  // iPkUsuario (and iPkSistema of a session that logged in through the
  // provider) are the session's.
  UsuarioDaSessao,
  // The secrets in clear, for the client that signs or sends with them:
  // read only by a session whose user has the right to one of the
  // provider's forms and to the company its parameter names.
  SegredosEmClaro,
  // The password change, which the session serves alone (no dataset): an
  // execute with cSenhaAtual and cNovaSenha for the session's own user, or,
  // from a general supervisor, iPkUsuarioSenha and cNovaSenha for another.
  AlteraSenha,
  // A named lookup of the catalogue (ConsultaLookup.h): the session builds
  // the select from the request's names and binds the values; nothing else runs.
  Lookup,
};

// What the secrets' providers answer in place of a stored secret.
inline constexpr const char* MascaraSegredo = "********";

// A parameter of a detail read that holds the key (PK) of the row it belongs
// to: before the read the session checks that row's company, found in
// Tabela or, following the links Acima (a column of the row and the table
// whose PK it holds), in the last table reached.
struct DefinicaoChaveMestre {
  std::string Param;
  std::string Tabela;
  std::vector<DefinicaoLigacao> Acima;
  // The parameter holds a list of keys ("k;k;", as PROC_KV_STRINGTOARRAYINTEGER
  // reads it): each key's row is checked.
  bool Lista = false;
};

// Raises, with the message the client gets, to refuse a whole delta.
using TConfereDelta = void (*)(const TDelta& Delta, TKvDataBase& Banco);

// What a provider whose select the server builds knows of the session.
struct TContextoSessao {
  TKvDataBase& Banco;
  int PkUsuario;
  int PkSistema;  // 0: a login that named no system
  TDireitosUsuario& Direitos;
};

// Builds a provider's select from the client's request (Pedido, in the
// provider's own form, never SQL) and leaves in Params exactly the values the
// select takes, bound, never typed into it; raises the refusal.
using TMontaSelect = std::string (*)(const TContextoSessao& Sessao, const std::string& Pedido, TParams& Params);

inline constexpr const char* MensagemSoUmSelect =
    "Comando não permitido: o servidor só executa um select, sem execute block, rdb$set_context ou tabelas do sistema.";

// Rows whose kind asks a right of each user (a cash movement's kind): the
// session's own user holds it (SqlDireito with :USUARIO and :TIPO answers a
// row), or the row names in ColunaUsuario a user whose consent to that kind
// the session verified through the module's Autorizante provider (its
// parameter ColunaTipo; an answer of iPkUsuario with cDireito "S").
struct DefinicaoDireitoPorLinha {
  std::string Autorizante;
  std::string ColunaTipo;
  std::string ColunaUsuario;
  std::string SqlDireito;
};
inline constexpr const char* MensagemTipoSemDireito = "Este usuário não pode realizar esta transação.";
inline constexpr const char* MensagemLiberacaoNaoConferida =
    "A liberação desta transação não foi conferida pelo servidor.";
inline constexpr const char* MensagemUsuarioDeOutraSessao =
    "O usuário gravado nesta linha deve ser o usuário desta sessão.";

struct DefinicaoProvedor {
  std::string Nome;
  std::string DataSet;  // a query or stored procedure of the module
  TPapelProvedor Papel = TPapelProvedor::Comum;
  // The parameter that holds "S" in the system maintainer's session and "N"
  // in any other, whatever the client sent.
  std::string ParamMantenedor;
  // Checks each delta of every session.
  TConfereDelta ConfereDelta = nullptr;
  // Checks each delta of a session that is not the system maintainer's.
  TConfereDelta ConfereDeltaNaoMantenedor = nullptr;
  // Checks each delta of a session whose user is not a general supervisor.
  TConfereDelta ConfereDeltaNaoSupervisor = nullptr;
  // Read or run only after the installation's purge password was verified
  // on this module (a data request with the typed text); the module's
  // closing ends that.
  bool ExigeSenhaFixa = false;
  // Answers reads only: a delta is refused whole.
  bool SomenteLeitura = false;
  // SegredosEmClaro: the forms (internal names) whose right, any of them,
  // gives the secrets, and the parameter that holds the company's key
  // (none: the secrets are every company's).
  std::vector<std::string> FormsDosSegredos;
  std::string ParamEmpresa;
  // Read only by a session that may open one of these module properties;
  // none: by every logged-in session.
  std::vector<std::string> ModulosDaLeitura;
  // The parameters that name the rows a detail read belongs to.
  std::vector<DefinicaoChaveMestre> ChavesMestre;
  // A read or run that writes (a procedure with side effects): the
  // operation right (TipoDireito) it needs on a form of the module, as a
  // save of that kind does; none: it writes nothing.
  std::optional<int> Operacao;
  // The forms (internal names) whose right of that kind the run needs, also
  // in a module every user opens; none: those of the module's access entry.
  std::vector<std::string> FormsDaOperacao;
  // The select the provider runs, built by the server for each first read
  // (on the connection of KOVRA_GENERICO); the provider runs nothing else.
  TMontaSelect MontaSelect = nullptr;
  // Stock movements saved in bulk: in a transaction the client began, each
  // delta's movements are posted without their running figures
  // (ESTOQUE_SEMRECALCULO), and before the commit every key of each company
  // written is recomputed once from the earliest date of its rows
  // (P_RECALCULAPERIODOESTOQUE), the negative balances checked then.
  bool PostagemEstoqueAdiada = false;
  // Each inserted or changed row's kind checked for the session's user or a verified consent.
  std::optional<DefinicaoDireitoPorLinha> DireitoPorLinha;
  // Columns of the provider's rows that name the user who wrote them: each
  // inserted or modified row holds the session's user there, or null.
  std::vector<std::string> ColunasUsuarioDaSessao;
  // Parameters that hold the session's user whatever the client sent.
  std::vector<std::string> ParamsUsuarioDaSessao;
};

// A database of a data module's own, configured from a section of the
// server's settings file (with the section's own login, or the default one).
struct DefinicaoBanco {
  std::string Nome;
  std::string Secao;
  bool LoginDaSecao = false;
};

struct DefinicaoModulo {
  std::string Classe;  // TRDMCadEmpresas
  // The database user it attaches as on the client's database.
  TUsuarioBanco UsuarioBanco = TUsuarioBanco::Modulos;
  // Its own database: its transactions and datasets use it and keep it when
  // the module is pointed at the client's database. None: the client's.
  std::optional<DefinicaoBanco> Banco;
  std::vector<DefinicaoTransacao> Transacoes;
  std::vector<DefinicaoAtualizacao> Atualizacoes;
  std::vector<DefinicaoQuery> Queries;
  std::vector<DefinicaoProcedimento> Procedimentos;
  std::vector<DefinicaoProvedor> Provedores;
  // The data modules it creates and owns, each with components of its own:
  // a name (of a transaction, master, update statements or dataset) is
  // looked up within its data module, so two data modules may hold
  // components of one name. Their providers are the module's.
  std::vector<DefinicaoModulo> DataModules;
};

// The provider of that name in the module or its data modules (without
// regard to case); nullptr when none.
const DefinicaoProvedor* ProcuraProvedor(const DefinicaoModulo& Modulo, std::string_view Nome);

// The definitions a server knows, found by class name (without regard to case).
class TCatalogoModulos {
public:
  explicit TCatalogoModulos(std::vector<const DefinicaoModulo*> Definicoes) : FDefinicoes(std::move(Definicoes)) {}
  const DefinicaoModulo* Procura(std::string_view Classe) const;
  const std::vector<const DefinicaoModulo*>& Definicoes() const { return FDefinicoes; }
  // The secret columns of every definition, "TABELA.COLUNA" in upper case.
  std::set<std::string> Segredos() const;

private:
  std::vector<const DefinicaoModulo*> FDefinicoes;
};
