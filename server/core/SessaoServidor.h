#pragma once
// The session of one client connection: the hello naming the server
// object, the login, and then the calls on its modules, in order. Before
// the login a session serves nothing but the hello and the login: a module
// with the login's provider is only kept as asked (one at most), its login
// read served alone, and built once the login succeeds. After it a module
// opens for a user with the right to one of its forms (AcessoModulos.h), or
// to whom an authorising user granted an operation on one,
// up to MaximoModulosSessao at a time, every company a provider is
// given or answers is one of the user's (EmpresasDosDados.h), as are the
// groups, consolidations and master rows its parameters name
// (EscopoConsulta.h), and a save inserts, changes or deletes with the form's
// right of that operation (DireitosOperacao.h).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/net/ServidorTcp.h"
#include "server/core/ConfiguracaoServidor.h"
#include "server/core/DefinicaoModulo.h"
#include "server/core/LeituraConferencias.h"

class TCatalogoModulos;
class TDireitosUsuario;
class TKvDataBase;
class TModuloGenerico;
class TRDMKovraEmpresarial;

// Whether the user name and password open a session on the database.
using TVerificaLogin = std::function<bool(TKvDataBase& Banco, const std::string& Usuario, const std::string& Senha)>;

// The login check: the name without regard to case and surrounding blanks,
// the password against the salted hash that the login's procedure reads. A
// name without a hash costs the same work, over a hash of no password.
bool ConfereLoginUsuario(TKvDataBase& Banco, const std::string& Usuario, const std::string& Senha);

// The text of a refused login, as the database's rights procedures raise it.
inline constexpr const char* MensagemLoginRecusado = "Usuário/Senha não cadastrado";
// The refusal of any other request before a login.
inline constexpr const char* MensagemSemLogin = "Acesso negado: faça o login no sistema.";

// The modules a session holds at most: far more than the busiest client opens.
inline constexpr size_t MaximoModulosSessao = 100;
std::string MensagemLimiteModulos();
// The refusals of a right, naming the module (its property) or the company.
std::string MensagemAcessoNegadoModulo(const std::string& Propriedade);
std::string MensagemAcessoNegadoEmpresa(const std::string& Empresa);
std::string MensagemAcessoNegadoConsulta(const std::string& Provedor);

// The purge providers refused before the purge password was verified, and
// the verification refused on a server where none is set.
inline constexpr const char* MensagemSenhaFixaNaoConferida = "Senha de limpeza do movimento não conferida.";
inline constexpr const char* MensagemSenhaFixaAusente =
    "Senha de limpeza do movimento não configurada no servidor (kovra-dbadmin senha-limpeza).";

// The password change's refusals.
inline constexpr const char* MensagemSenhaAtualNaoConfere = "Senha atual não confere.";
inline constexpr const char* MensagemNovaSenhaVazia = "A nova senha não pode ser vazia.";
inline constexpr const char* MensagemSenhaDeOutroUsuario =
    "Somente o supervisor geral pode alterar a senha de outro usuário.";
inline constexpr const char* MensagemUsuarioSenhaInexistente = "Usuário não encontrado.";

// The refusal of the secrets in clear to a session without the right to
// one of the provider's forms or to the company it names.
inline constexpr const char* MensagemSegredosSemDireito =
    "Acesso negado: o usuário não tem direito às credenciais desta empresa.";

// The database's message without the lines that place an error in a
// procedure or trigger ("At procedure ..."), so that clients can compare its end.
std::string MensagemSemLocal(const std::string& Mensagem);

// The text a client gets for an error of the database: a lost race for a
// record number's counter as MensagemContadorOcupado, another lock or update
// conflict (SQL code -901) as "Registro alterado por outro usuário.", any
// other without its location lines.
std::string MensagemDoBanco(const std::string& Mensagem, int SQLCode);

// The message with every path of a file ("/..." up to a blank or a quote) cut,
// for the answers given before a login.
std::string MensagemSemCaminhos(const std::string& Mensagem);

class TSessaoServidor : public ISessaoProtocolo {
public:
  // EnderecoCliente: the client's address, whose failed logins are counted.
  TSessaoServidor(const TCatalogoModulos& Catalogo, TVerificaLogin VerificaLogin, std::string EnderecoCliente,
                  TLimitesSessao Limites = {});
  ~TSessaoServidor() override;

  TMensagem Atende(const TMensagem& Pedido) override;
  bool Autenticada() const override { return FEstado == TEstado::Autenticado; }
  // While a transaction that a data request began is open: the idle time
  // after which Ociosa rolls it back.
  std::optional<std::chrono::seconds> TempoAteOciosa() const override;
  void Ociosa() override;

private:
  enum class TEstado { Inicial, Saudado, Autenticado };
  TMensagem Serve(const TMensagem& Pedido);
  // An error's text as the client gets it: before the login, without paths (logged whole).
  std::string ParaCliente(const std::string& Mensagem) const;
  TMensagem Ola(const TMensagem& Pedido);
  TMensagem Login(const TMensagem& Pedido);
  TMensagem ChamaModulo(const TMensagem& Pedido);
  TMensagem AbreModulo(const std::string& Propriedade);
  // Before the login: the module kept as asked, when it has the login's provider.
  TMensagem GuardaModuloPendente(const std::string& Propriedade);
  // The open module of the number; before the login, the pending one's login providers alone.
  TModuloGenerico& ModuloDoNumero(int Numero);
  void FechaModulo(int Numero);
  // Whether the session's user may open the property's module.
  bool ModuloPermitido(const std::string& Propriedade);
  // A provider read only through the right to some module (ModulosDaLeitura).
  bool LeituraPermitida(const DefinicaoProvedor& Provedor);
  // The company checks of a provider's read, run or save; an error answer
  // (logged) when one is refused.
  std::optional<TMensagem> RecusaEmpresaDosParams(const DefinicaoProvedor* Provedor, const TParams& Params);
  std::optional<TMensagem> RecusaEmpresaDoPacote(const std::string& Pacote);
  std::optional<TMensagem> RecusaEmpresaDoDelta(const TModuloGenerico& Modulo, const DefinicaoProvedor* Provedor,
                                               const TDelta& Alteracoes);
  // The refusal of a read or run that writes without its operation's right.
  std::optional<TMensagem> RecusaOperacao(const TModuloGenerico& Modulo, const DefinicaoProvedor* Provedor);
  // The refusal of a row whose kind neither the session's user holds nor a
  // consent verified in this session grants (DefinicaoProvedor::DireitoPorLinha).
  std::optional<std::string> RecusaDireitoPorLinha(const TModuloGenerico& Modulo, const DefinicaoProvedor& Provedor,
                                                   const TDelta& Linhas);
  // The refusal of a right, logged with the user and the client's address.
  TMensagem AcessoNegado(const std::string& Mensagem) const;
  TMensagem LeRegistros(TModuloGenerico& Modulo, const std::string& Provedor, TLeitorMensagem& L);
  TMensagem LePesquisa(TModuloGenerico& Modulo, const DefinicaoProvedor* Definicao, const std::string& Provedor,
                       bool Continuacao, const std::string& Comando, const TParams& Params);
  // A named lookup's read (ConsultaLookup.h): the company the client names
  // checked, the select built from the catalogue, the answer's companies checked.
  TMensagem LeLookup(TModuloGenerico& Modulo, const std::string& Provedor, int Quantidade, bool Continuacao,
                     const std::string& Pedido, const TParams& Valores);
  // Whether the name and password are a user's; a failure is counted and
  // waited for before the caller answers.
  bool ConfereUsuario(const std::string& Usuario, const std::string& Senha);
  void Entra(int PkUsuario, int PkSistema, const std::string& Usuario);
  // The password change (TPapelProvedor::AlteraSenha): the current password
  // checked as a login is, the hash computed here and written through the
  // users' database user; the answer holds neither.
  TMensagem AlteraSenha(const TParams& Params);
  // Whether the text is the installation's purge password; raises when none is set.
  bool ConfereSenhaFixa(const std::string& Senha) const;
  // Whether the session's user is the system maintainer of the server's settings.
  bool Mantenedor() const;
  // Whether the session's user is a general supervisor (read once a login).
  bool Supervisor() const;
  // While the answer lives, the checks read in the session's read-only transaction.
  TLeituraConferencias Conferencias() const;
  // The parameters that name the user's key take the session's user,
  // whatever the client sent, in every provider but the login's and the
  // authorising user's, which name their user; PkSistema takes the
  // session's system.
  // The maintainer's parameter of the provider takes the session's answer.
  void FixaUsuarioDaSessao(const DefinicaoProvedor* Provedor, TParams& Params) const;
  // Raises unless the session's user has the right to one of the forms of
  // the secrets' provider and to the company its parameter names.
  void ConfereDireitoSegredos(const DefinicaoProvedor& Provedor, const TParams& Params) const;

  const TCatalogoModulos& FCatalogo;
  TVerificaLogin FVerificaLogin;
  std::string FEnderecoCliente;
  TLimitesSessao FLimites;
  TEstado FEstado = TEstado::Inicial;
  std::unique_ptr<TRDMKovraEmpresarial> FPrincipal;
  // Freed before the main object: they use its connection.
  std::map<int, std::unique_ptr<TModuloGenerico>> FModulos;
  int FUltimoModulo = 0;
  // The module asked before the login (0: none), and its login providers
  // alone, built for the login read and freed at the first call after it.
  int FNumeroPendente = 0;
  std::string FPropriedadePendente;
  struct TModuloLogin;
  std::unique_ptr<TModuloLogin> FModuloLogin;
  std::unique_ptr<TDireitosUsuario> FDireitos;  // from the login on
  mutable std::optional<bool> FSupervisorGeral;
  // The forms (upper case) whose operation an authorising user granted, with
  // the operation kinds granted: their modules open, and their saves of those kinds pass.
  std::map<std::string, std::set<int>> FFormsAutorizados;
  // The kinds (the module's class and Autorizante provider, the kind) each
  // consenting user was verified for, with the users.
  std::map<std::pair<std::string, int>, std::set<int>> FLiberacoesPorLinha;
  std::set<int> FSenhaFixaConferida;  // the modules whose purge password was verified
  int FFalhas = 0;      // failed logins of this connection
  int FPkUsuario = 0;   // the logged-in user
  int FPkSistema = 0;   // the system of a login through a provider; 0 otherwise
  std::string FUsuario;  // the name the user logged in with
  std::map<int, int> FGruposEmpresas;  // the company groups the lookups' scope read
};
