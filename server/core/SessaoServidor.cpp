/*
 * Serves one client connection as a state machine: Inicial, Saudado after the greeting,
 * Autenticado after a login. Atende takes a message and turns errors into answers, Serve tests it
 * against the state, and ChamaModulo finds the module by its number. Around the module's reads and
 * writes stand checks of texts, operations and companies, which share one read-only transaction
 * obtained from Conferencias. Before the login a client can only reserve a module that has a login
 * provider; Entra creates the full module under the same number. The client's user parameters are
 * overwritten with the session's own.
 */
#include "server/core/SessaoServidor.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "platform/base/Log.h"
#include "platform/base/Texto.h"
#include "platform/data/CodificacaoPacote.h"
#include "platform/data/PedidoLookup.h"
#include "platform/data/PedidoPesquisa.h"
#include "platform/data/Recusas.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "platform/db/StoredProc.h"
#include "server/core/AcessoModulos.h"
#include "server/core/ConfiguracaoServidor.h"
#include "server/core/ConsultaLookup.h"
#include "server/core/ContadoresGravacao.h"
#include "server/core/DireitosOperacao.h"
#include "server/core/DireitosUsuario.h"
#include "server/core/EmpresasDosDados.h"
#include "server/core/EscopoConsulta.h"
#include "server/core/FalhasLogin.h"
#include "server/core/LinhasGravadas.h"
#include "server/core/ModuloGenerico.h"
#include "server/core/PesquisaServidor.h"
#include "server/core/RDMKovraEmpresarial.h"
#include "server/core/SenhaUsuario.h"

namespace {

// What a name without a hash is checked against, so that it takes a wrong
// password's time: the stored form with the same work, matching no password.
const std::string& HashSemUsuario() {
  // Built once and then shared. It uses IteracoesHashSenha, the default count of HashSenhaUsuario,
  // so checking against it costs as much as checking a hash stored with that default.
  static const std::string Hash =
      "pbkdf2-sha256$" + std::to_string(IteracoesHashSenha) + "$" + std::string(32, '0') + "$" + std::string(64, '0');
  return Hash;
}

}  // namespace

bool ConfereLoginUsuario(TKvDataBase& Banco, const std::string& Usuario, const std::string& Senha) {
  TKvQuery Q;
  Q.SetDatabase(&Banco);
  Q.SetSQLText("select SSENHA from PROC_SENHAUSUARIO(:NOME)");
  Q.Params()[0].AsString(Usuario);
  Q.Open();
  const bool TemHash = !Q.Eof() && !Q.Valores()[0].EhNulo();
  const std::string Guardado = TemHash ? Q.Valores()[0].ComoTexto() : HashSemUsuario();
  Q.Close();
  // The order of the operands matters: with TemHash first, && would skip the hash work for a name
  // that has none and answer sooner. As written the work is done in both cases, and TemHash then
  // turns the result to false.
  return ConfereSenhaUsuario(Senha, Guardado) && TemHash;
}

// Drops the lines that begin, after trimming, with "At procedure" or "At trigger": "Saldo
// insuficiente\nAt procedure 'X' line: 4" becomes "Saldo insuficiente". Kept lines retain their
// own indentation, empty lines before the first text vanish, and trailing blanks and line ends are
// cut.
std::string MensagemSemLocal(const std::string& Mensagem) {
  std::istringstream Linhas(Mensagem);
  std::string Linha, R;
  while (std::getline(Linhas, Linha)) {
    const std::string Aparada = Utf8::Apara(Linha);
    if (Aparada.rfind("At procedure", 0) == 0 || Aparada.rfind("At trigger", 0) == 0) continue;
    if (!R.empty()) R += '\n';
    R += Linha;
  }
  while (!R.empty() && (R.back() == '\r' || R.back() == '\n' || R.back() == ' ')) R.pop_back();
  return R;
}

std::string MensagemDoBanco(const std::string& Mensagem, int SQLCode) {
  // The counter conflict is tested before the code, since it has its own message that the fixed
  // text for -901 would otherwise hide.
  if (ConflitoDeContador(Mensagem, SQLCode)) return MensagemContadorOcupado;
  return SQLCode == -901 ? "Registro alterado por outro usuário." : MensagemSemLocal(Mensagem);
}

std::string MensagemSemCaminhos(const std::string& Mensagem) {
  std::string R;
  for (size_t I = 0; I < Mensagem.size();) {
    // A slash starts a path only at the beginning of the text or after white space or a quote.
    // Thus open "/srv/app.ini" becomes open "...", while "e/ou" stays whole.
    const bool InicioPalavra = I == 0 || std::isspace(static_cast<unsigned char>(Mensagem[I - 1])) ||
                               Mensagem[I - 1] == '"' || Mensagem[I - 1] == '\'';
    if (Mensagem[I] != '/' || !InicioPalavra) {
      R += Mensagem[I++];
      continue;
    }
    // The path runs to the next white space or quote. The first character is the slash itself, so
    // the loop advances at least once and the outer loop always progresses.
    while (I < Mensagem.size() && !std::isspace(static_cast<unsigned char>(Mensagem[I])) && Mensagem[I] != '"' &&
           Mensagem[I] != '\'')
      ++I;
    R += "...";
  }
  return R;
}

std::string MensagemLimiteModulos() {
  return "Limite de " + std::to_string(MaximoModulosSessao) + " módulos abertos na conexão atingido.";
}

std::string MensagemAcessoNegadoModulo(const std::string& Propriedade) {
  return "Acesso negado ao módulo " + Propriedade + ".";
}

std::string MensagemAcessoNegadoEmpresa(const std::string& Empresa) { return "Acesso negado à empresa " + Empresa + "."; }

std::string MensagemAcessoNegadoConsulta(const std::string& Provedor) { return "Acesso negado à consulta " + Provedor + "."; }

namespace {

// The text goes first and the code second; refusals decided by the session rather than the
// database carry code 0.
TMensagem Erro(const std::string& Texto, int SQLCode) {
  return {TTipoMensagem::Erro, {TValor::Texto(Texto), TValor::Inteiro32(SQLCode)}};
}

TMensagem Resposta(std::vector<TValor> Valores = {}) { return {TTipoMensagem::Resposta, std::move(Valores)}; }

// A packet's answer: the packet moves into it, never copied.
TMensagem RespostaPacote(std::string Pacote) {
  std::vector<TValor> Valores;
  Valores.push_back(TValor::Bytes(std::move(Pacote)));
  return Resposta(std::move(Valores));
}

// A provider without a definition counts as Comum, so an unknown name meets the ordinary checks
// rather than escaping them.
TPapelProvedor Papel(const DefinicaoProvedor* P) { return P ? P->Papel : TPapelProvedor::Comum; }

TPapelProvedor Papel(const TModuloGenerico& Modulo, const std::string& Provedor) {
  return Papel(ProcuraProvedor(Modulo.Definicao(), Provedor));
}

bool TemLogin(const DefinicaoModulo& Definicao) {
  for (const DefinicaoProvedor& P : Definicao.Provedores)
    if (P.Papel == TPapelProvedor::Login) return true;
  for (const DefinicaoModulo& D : Definicao.DataModules)
    if (TemLogin(D)) return true;
  return false;
}

// The module's login providers alone, with their datasets and transactions.
DefinicaoModulo DefinicaoDoLogin(const DefinicaoModulo& Modulo) {
  // The copy goes down the data modules and drops those without a login provider at any depth. Of
  // the queries, only those named as DataSet by a login provider come along. Fields of the
  // definition not named in this initialiser take their defaults.
  DefinicaoModulo R{.Classe = Modulo.Classe, .Banco = Modulo.Banco, .Transacoes = Modulo.Transacoes};
  for (const DefinicaoProvedor& P : Modulo.Provedores) {
    if (P.Papel != TPapelProvedor::Login) continue;
    R.Provedores.push_back(P);
    for (const DefinicaoQuery& Q : Modulo.Queries)
      if (Q.Nome == P.DataSet) R.Queries.push_back(Q);
  }
  for (const DefinicaoModulo& D : Modulo.DataModules)
    if (TemLogin(D)) R.DataModules.push_back(DefinicaoDoLogin(D));
  return R;
}

// The providers whose company keys the session checks: all but those of the
// login and the user's own rights.
bool ConfereEmpresas(const DefinicaoProvedor* P) { return !P || P->Papel == TPapelProvedor::Comum; }

// Whether a read with this command text goes on: none, or a named request of
// the kind the provider reads (its own request where the server builds its
// select, a lookup's, a search's, which LePesquisa refuses to a provider
// that serves none); never SQL.
bool AtendeTexto(const DefinicaoProvedor* P, std::string_view Texto) {
  if (Texto.empty()) return true;
  if (P && P->MontaSelect) return true;
  if (P && P->Papel == TPapelProvedor::Lookup) return EhPedidoLookup(Texto);
  // Providers of the remaining roles, such as Login, Autorizante and AlteraSenha, also end here
  // and get false: they take an empty text only.
  return (!P || P->Papel == TPapelProvedor::Comum) && EhPedidoPesquisa(Texto);
}

// The rule of the module's provider whose consents the Autorizante provider verifies; null when none.
const DefinicaoDireitoPorLinha* DireitoPorLinhaDoAutorizante(const DefinicaoModulo& Modulo,
                                                            std::string_view Autorizante) {
  // The pointer returned leads into the module's definition, so it is valid only as long as that
  // definition is.
  for (const DefinicaoProvedor& P : Modulo.Provedores)
    if (P.DireitoPorLinha && P.DireitoPorLinha->Autorizante == Autorizante) return &*P.DireitoPorLinha;
  return nullptr;
}

// Whether an inserted or modified row names in one of the columns a user other than PkUsuario.
bool NomeiaOutroUsuario(const DefinicaoProvedor& Provedor, const TDelta& Delta, int PkUsuario) {
  // For user 7, an inserted row holding 7 or null in the column passes and one holding 9 answers
  // true. A column the delta lacks names nobody, and deleted rows are not looked at.
  for (const std::string& Nome : Provedor.ColunasUsuarioDaSessao) {
    const TFieldDef* Campo = ProcuraFieldDef(Delta.Campos, Nome);
    if (!Campo) continue;
    // A field's position in Campos is also the position of its value in Novos, which may be
    // shorter than the list of fields.
    const size_t I = static_cast<size_t>(Campo - Delta.Campos.data());
    for (const TLinhaDelta& L : Delta.Linhas) {
      if (L.Status != TUpdateStatus::usInserted && L.Status != TUpdateStatus::usModified) continue;
      if (I < L.Novos.size() && !L.Novos[I].EhNulo() && L.Novos[I].ComoInteiro() != PkUsuario) return true;
    }
  }
  return false;
}

// Whether the authorising user's answer grants the operation (cDireito "S").
bool Autorizou(const TPacoteDados& Resposta) {
  // The answer fails closed: a missing field, an empty packet, a value that is not text or any
  // text other than "S" all mean no.
  const TFieldDef* Campo = ProcuraFieldDef(Resposta.Campos, "cDireito");
  if (!Campo || Resposta.Linhas.empty()) return false;
  const TValor& Direito = Resposta.Linhas[0].Valores.at(static_cast<size_t>(Campo - Resposta.Campos.data()));
  return Direito.Tipo() == TTipoValor::Texto && Direito.ComoTexto() == "S";
}

// A missing parameter and a null one both read as the empty text, so callers cannot tell them
// apart.
std::string TextoParam(const TParams& Params, std::string_view Nome) {
  const TParam* P = Params.FindParam(Nome);
  return P && !P->Value.EhNulo() ? P->Value.ComoTexto() : std::string();
}

// Every parameter of the name (a text may repeat one).
void AtribuiInteiro(TParams& Params, std::string_view Nome, int Valor) {
  // Only parameters already in the list are set; none is created when the name is absent.
  for (int I = 0; I < Params.Count(); ++I)
    if (Utf8::IguaisSemCaixa(Params[I].Name, Nome)) Params[I].Value = TValor::Inteiro32(Valor);
}

// The user's key when it has the system's right; 0 otherwise.
int ChaveComDireitoSistema(TKvDataBase& Banco, int PkSistema, const std::string& Usuario) {
  TKvQuery Q;
  Q.SetDatabase(&Banco);
  Q.SetSQLText("select CDIREITOSISTEMA, IPKUSUARIO from PROC_DIREITOSISTEMA(:SISTEMA, :NOME, '')");
  Q.Params()[0].AsInteger(PkSistema);
  Q.Params()[1].AsString(Usuario);
  Q.Open();
  // 0 stands for the lack of the right, whether the procedure gives no row or answers something
  // other than 'S'. Callers test the key against 0 and nothing more.
  const int Chave = !Q.Eof() && Q.Valores()[0].ComoTexto() == "S" ? static_cast<int>(Q.Valores()[1].ComoInteiro()) : 0;
  Q.Close();
  return Chave;
}

// The user's key when it has the right to some system; 0 otherwise.
int ChaveComAlgumSistema(TKvDataBase& Banco, const std::string& Usuario) {
  TKvQuery Q;
  Q.SetDatabase(&Banco);
  // The join asks the procedure about the rows of SISTEMAS, and first 1 is enough because the
  // caller needs the key once, not the list of systems.
  Q.SetSQLText("select first 1 D.IPKUSUARIO from SISTEMAS S\n"
               "  cross join PROC_DIREITOSISTEMA(S.PK, :NOME, '') D\n"
               "where D.CDIREITOSISTEMA = 'S'");
  Q.Params()[0].AsString(Usuario);
  Q.Open();
  const int Chave = Q.Eof() ? 0 : static_cast<int>(Q.Valores()[0].ComoInteiro());
  Q.Close();
  return Chave;
}

}  // namespace

TSessaoServidor::TSessaoServidor(const TCatalogoModulos& Catalogo, TVerificaLogin VerificaLogin,
                                 std::string EnderecoCliente, TLimitesSessao Limites)
    : FCatalogo(Catalogo),
      FVerificaLogin(std::move(VerificaLogin)),
      FEnderecoCliente(std::move(EnderecoCliente)),
      FLimites(Limites) {}

// The module keeps a reference to Definicao, so the two travel together. Members are destroyed in
// reverse order, which makes Definicao outlast Modulo; swapping the declarations would break that.
// The struct is held by pointer, so the definition's address does not change.
struct TSessaoServidor::TModuloLogin {
  DefinicaoModulo Definicao;
  std::unique_ptr<TModuloGenerico> Modulo;
};

// The modules go first because their datasets point at the connections and transactions inside
// FPrincipal.
TSessaoServidor::~TSessaoServidor() {
  FModuloLogin.reset();
  FModulos.clear();
}

std::optional<std::chrono::seconds> TSessaoServidor::TempoAteOciosa() const {
  // The order matches Ociosa, which also ends the read-only transactions first. Only when none can
  // be ended does a transaction the client asked for set the limit; with neither there is no limit
  // to wait for.
  if (FPrincipal && FPrincipal->TemLeituraEncerravel()) return FLimites.LeituraOciosa;
  for (const auto& [Numero, Modulo] : FModulos)
    if (Modulo->TemTransacaoPedida()) return FLimites.TransacaoOciosa;
  return std::nullopt;
}

void TSessaoServidor::Ociosa() {
  // One call does one thing: when a read-only transaction was ended, the transactions asked for by
  // the client are left for a later call.
  if (FPrincipal && FPrincipal->EncerraLeituras()) return;
  RegistraLog("Transação desfeita após " + std::to_string(FLimites.TransacaoOciosa.count()) +
              " s sem pedidos de " + FEnderecoCliente);
  for (const auto& [Numero, Modulo] : FModulos) Modulo->DesfazTransacoesPedidas();
}

TMensagem TSessaoServidor::Atende(const TMensagem& Pedido) {
  // The handlers go from the particular to the general. EProtocolo leaves the session instead of
  // becoming an answer, and a database error is caught before std::exception so that its SQLCode
  // reaches the client.
  try {
    return Serve(Pedido);
  } catch (const EProtocolo&) {
    throw;
  } catch (const EKvErroBanco& E) {
    // The client gets a fixed text for -901, so the database's own wording is kept in the log
    // only.
    if (E.SQLCode() == -901) RegistraLog(std::string("Conflito no banco de dados: ") + E.what());
    return Erro(ParaCliente(MensagemDoBanco(E.what(), E.SQLCode())), E.SQLCode());
  } catch (const std::exception& E) {
    return Erro(ParaCliente(E.what()), 0);
  }
}

std::string TSessaoServidor::ParaCliente(const std::string& Mensagem) const {
  // A logged-in user receives the message as it is. Before that the whole text goes to the log and
  // the client gets it with the paths replaced by "...".
  if (FEstado == TEstado::Autenticado) return Mensagem;
  RegistraLog("Erro antes do login: " + Mensagem);
  return MensagemSemCaminhos(Mensagem);
}

TMensagem TSessaoServidor::Serve(const TMensagem& Pedido) {
  switch (Pedido.Tipo) {
    case TTipoMensagem::Ola:
      // A second greeting would replace FPrincipal while open modules still point at its
      // connections.
      if (FEstado != TEstado::Inicial) throw EProtocolo("segundo Olá na mesma conexão");
      return Ola(Pedido);
    case TTipoMensagem::Login:
      // FPrincipal, through whose connection the password is checked, exists only from the
      // greeting on.
      if (FEstado == TEstado::Inicial) throw EProtocolo("login antes do Olá");
      return Login(Pedido);
    case TTipoMensagem::Resposta:
    case TTipoMensagem::Erro: throw EProtocolo("resposta enviada pelo cliente");
    default:
      // Requests before the login do pass from here; ChamaModulo narrows them to what a login
      // provider needs.
      if (FEstado == TEstado::Inicial) throw EProtocolo("pedido antes do Olá");
      return ChamaModulo(Pedido);
  }
}

TMensagem TSessaoServidor::Ola(const TMensagem& Pedido) {
  TLeitorMensagem L(Pedido);
  const std::string Objeto = L.Texto();
  const int Versao = L.Inteiro();
  L.Fim();
  // An unsupported version is a protocol error, whereas an unknown object name gets an ordinary
  // answer and leaves the state at Inicial, so the client may greet again.
  if (Versao != VersaoProtocolo) throw EProtocolo("versão do protocolo não suportada: " + std::to_string(Versao));
  if (!Utf8::IguaisSemCaixa(Objeto, NomeServidorKovra) && !Utf8::IguaisSemCaixa(Objeto, ClasseServidorKovra))
    return Erro("Objeto não registrado no servidor: " + Objeto, 0);
  // The state changes after the object is made: if the construction raises, the session stays in
  // Inicial.
  FPrincipal = std::make_unique<TRDMKovraEmpresarial>(FCatalogo);
  FEstado = TEstado::Saudado;
  return Resposta();
}

TMensagem TSessaoServidor::Login(const TMensagem& Pedido) {
  TLeitorMensagem L(Pedido);
  const std::string Usuario = L.Texto();
  const std::string Senha = L.Texto();
  L.Fim();
  if (!ConfereUsuario(Usuario, Senha)) return Resposta({TValor::Booleano(false)});
  // A user without the right to any system gets no session.
  const int PkUsuario = [&] {
    const TLeituraConferencias Leitura = Conferencias();
    return ChaveComAlgumSistema(FPrincipal->dbPadraoKovra, Usuario);
  }();
  // This form of login names no system, hence the 0. Without a key Entra does not run, the state
  // stays as it was, and the client gets the same false as for a wrong password.
  if (PkUsuario != 0) Entra(PkUsuario, 0, Usuario);
  return Resposta({TValor::Booleano(PkUsuario != 0)});
}

// Logins, authorising users and the current password of a password change all pass through here
// and so share the session's count of failures.
bool TSessaoServidor::ConfereUsuario(const std::string& Usuario, const std::string& Senha) {
  TFalhasLogin& Falhas = FalhasLogin();
  // FFalhas + 1 is the number this attempt would have if refused: after two refusals it passes 3.
  // Confere decides whether the lambda runs at all; R.Conferido tells the two kinds of refusal
  // apart in the log.
  const TResultadoLogin R = Falhas.Confere(Usuario, FEnderecoCliente, FFalhas + 1, [&] {
    const TLeituraConferencias Leitura = Conferencias();
    return FVerificaLogin(FPrincipal->dbPadraoKovra, Usuario, Senha);
  });
  if (R.Aceito) return true;
  ++FFalhas;
  RegistraLog(std::string(R.Conferido ? "Login recusado" : "Login recusado sem conferência") + " para o usuário " +
              Usuario + " de " + FEnderecoCliente);
  // The wait comes after the lambda has returned, so Leitura is not held during the delay.
  Falhas.Aguarda(R.Atraso);
  return false;
}

void TSessaoServidor::Entra(int PkUsuario, int PkSistema, const std::string& Usuario) {
  FPkUsuario = PkUsuario;
  FPkSistema = PkSistema;
  FUsuario = Utf8::Apara(Usuario);
  FEstado = TEstado::Autenticado;
  // The remembered answer belongs to the user before this one; cleared, it makes Supervisor() ask
  // the database again.
  FSupervisorGeral.reset();
  // The rights must be those of the new user before ModuloPermitido below consults them.
  FDireitos = std::make_unique<TDireitosUsuario>(FPrincipal->dbPadraoKovra, PkUsuario, PkSistema);
  // The reservation is taken and cleared in one step, so it is gone even when the module is
  // refused. A permitted module is created under the number already given to the client: reserved
  // as 1, it is served as 1. For a refused one, later use of the number is a protocol error.
  const int Numero = std::exchange(FNumeroPendente, 0);
  if (Numero != 0 && ModuloPermitido(FPropriedadePendente))
    FModulos[Numero] = FPrincipal->CriaModuloFilho(FPropriedadePendente);
}

TMensagem TSessaoServidor::AlteraSenha(const TParams& Params) {
  const TParam* Outro = Params.FindParam("iPkUsuarioSenha");
  // A missing parameter, a null, 0 and the session's own key all mean the user's own password.
  const int PkOutro = Outro && !Outro->Value.EhNulo() ? static_cast<int>(Outro->Value.ComoInteiro()) : 0;
  const bool Propria = PkOutro == 0 || PkOutro == FPkUsuario;
  // Another user's password needs a general supervisor and no current password; one's own needs
  // the current password, checked below after the new one is known not to be blank.
  if (!Propria && !Supervisor()) return AcessoNegado(MensagemSenhaDeOutroUsuario);
  const std::string Nova = TextoParam(Params, "cNovaSenha");
  if (Utf8::Apara(Nova).empty()) return Erro(MensagemNovaSenhaVazia, 0);
  // Because ConfereUsuario does the check, a wrong current password counts as a failed login and
  // waits the same delay.
  if (Propria && !ConfereUsuario(FUsuario, TextoParam(Params, "cSenhaAtual"))) return Erro(MensagemSenhaAtualNaoConfere, 0);
  // The write goes through the connection of the Usuarios database user, not the one the common
  // modules use. False means that the key has no user.
  if (!GravaNovaSenhaUsuario(FPrincipal->BancoDoUsuario(TUsuarioBanco::Usuarios), Propria ? FPkUsuario : PkOutro, Nova))
    return Erro(MensagemUsuarioSenhaInexistente, 0);
  RegistraLog("Senha alterada do usuário de chave " + std::to_string(Propria ? FPkUsuario : PkOutro) + " por " +
              FUsuario + " de " + FEnderecoCliente);
  std::vector<TValor> V;
  // The client sent an Execute and expects a list of parameters back, so an empty list is encoded.
  AdicionaParams(V, TParams{});
  return Resposta(std::move(V));
}

bool TSessaoServidor::ConfereSenhaFixa(const std::string& Senha) const {
  const std::string Hash = HashSenhaFixa(CaminhoArquivoIniServidor());
  // A password that is not configured raises, which keeps it apart from a wrong one, answered with
  // false.
  if (Hash.empty()) throw std::runtime_error(MensagemSenhaFixaAusente);
  const bool Conferida = ConfereSenhaUsuario(Senha, Hash);
  if (!Conferida) RegistraLog("Senha de limpeza recusada para o usuário " + FUsuario);
  return Conferida;
}

bool TSessaoServidor::Mantenedor() const {
  if (FEstado != TEstado::Autenticado) return false;
  const std::string Nome = UsuarioMantenedor(CaminhoArquivoIniServidor());
  // The test for an empty name keeps an unset maintainer from matching an empty user name.
  return !Nome.empty() && Utf8::IguaisSemCaixa(Nome, FUsuario);
}

bool TSessaoServidor::Supervisor() const {
  if (FEstado != TEstado::Autenticado) return false;
  // The answer is kept until the next Entra, so a change to SUPERVISORGERAL during the session is
  // not noticed. This is a different question from FDireitos->Supervisor(), which the company and
  // form checks use.
  if (FSupervisorGeral) return *FSupervisorGeral;
  const TLeituraConferencias Leitura = Conferencias();
  TKvQuery Q;
  Q.SetDatabase(&FPrincipal->dbPadraoKovra);
  Q.SetSQLText("select 1 from USUARIOS where PK = :PK and SUPERVISORGERAL = 'S'");
  Q.Params()[0].AsInteger(FPkUsuario);
  Q.Open();
  FSupervisorGeral = !Q.Eof();
  Q.Close();
  return *FSupervisorGeral;
}

TLeituraConferencias TSessaoServidor::Conferencias() const {
  // These objects nest: ApplyUpdates holds one while Supervisor() or RecusaEmpresaDoDelta takes
  // another on the same transaction, so TLeituraConferencias has to allow that.
  return TLeituraConferencias(FPrincipal->dbPadraoKovra, FPrincipal->TrConferencias);
}

std::optional<std::string> TSessaoServidor::RecusaDireitoPorLinha(const TModuloGenerico& Modulo,
                                                                 const DefinicaoProvedor& Provedor,
                                                                 const TDelta& Linhas) {
  const DefinicaoDireitoPorLinha& D = *Provedor.DireitoPorLinha;
  const TFieldDef* Tipo = ProcuraFieldDef(Linhas.Campos, D.ColunaTipo);
  const TFieldDef* Usuario = ProcuraFieldDef(Linhas.Campos, D.ColunaUsuario);
  // A column the delta lacks, a short row and a null all read as 0, which below means that the row
  // names no authorising user.
  const auto Valor = [&Linhas](const TLinhaDelta& L, const TFieldDef* Campo) {
    const size_t I = static_cast<size_t>(Campo - Linhas.Campos.data());
    return Campo && I < L.Novos.size() && !L.Novos[I].EhNulo() ? static_cast<int>(L.Novos[I].ComoInteiro()) : 0;
  };
  // The key has to be spelled exactly as LeRegistros builds it when it records a consent: module
  // class, a dot, provider name.
  const std::string Autorizante = Modulo.Definicao().Classe + "." + D.Autorizante;
  for (const TLinhaDelta& L : Linhas.Linhas) {
    if (L.Status != TUpdateStatus::usInserted && L.Status != TUpdateStatus::usModified) continue;
    const int T = Valor(L, Tipo), U = Valor(L, Usuario);
    // A row of type 3 naming user 12 passes only if 12 gave consent for type 3 in this session. A
    // row naming nobody falls through to the query, which asks whether the session's own user has
    // the right to type 3.
    if (U != 0) {
      const auto Liberados = FLiberacoesPorLinha.find({Autorizante, T});
      if (Liberados == FLiberacoesPorLinha.end() || !Liberados->second.count(U)) return MensagemLiberacaoNaoConferida;
      continue;
    }
    TKvQuery Q;
    Q.SetDatabase(&FPrincipal->dbPadraoKovra);
    Q.SetSQLText(D.SqlDireito);
    Q.Params().ParamByName("USUARIO").AsInteger(FPkUsuario);
    Q.Params().ParamByName("TIPO").AsInteger(T);
    Q.Open();
    const bool Tem = !Q.Eof();
    Q.Close();
    // The first row refused decides for the whole delta; nothing has been applied yet at this
    // point.
    if (!Tem) return MensagemTipoSemDireito;
  }
  return std::nullopt;
}

TMensagem TSessaoServidor::AcessoNegado(const std::string& Mensagem) const {
  // The refusal is logged and returned, not raised, so a caller has to return it for the request
  // to stop.
  RegistraLog(Mensagem + " Usuário " + FUsuario + " de " + FEnderecoCliente);
  return Erro(Mensagem, 0);
}

bool TSessaoServidor::ModuloPermitido(const std::string& Propriedade) {
  const TLeituraConferencias Leitura = Conferencias();
  // A property without an access entry is open to supervisors only. Otherwise one form is enough,
  // either among those authorised during the session, whose names are stored in upper case, or
  // among the user's own rights.
  const TAcessoModulo* Acesso = ProcuraAcessoModulo(Propriedade);
  if ((Acesso && Acesso->TodosUsuarios) || FDireitos->Supervisor()) return true;
  if (Acesso)
    for (const char* Form : Acesso->Forms)
      if (FFormsAutorizados.count(Utf8::Maiusculas(Form)) || FDireitos->Form(Form)) return true;
  return false;
}

bool TSessaoServidor::LeituraPermitida(const DefinicaoProvedor& Provedor) {
  // An empty list sets no condition; with a list, the right to one of its modules is enough.
  return Provedor.ModulosDaLeitura.empty() ||
         std::any_of(Provedor.ModulosDaLeitura.begin(), Provedor.ModulosDaLeitura.end(),
                     [this](const std::string& Modulo) { return ModuloPermitido(Modulo); });
}

TMensagem TSessaoServidor::GuardaModuloPendente(const std::string& Propriedade) {
  const DefinicaoModulo* Definicao = FPrincipal->DefinicaoDoModulo(Propriedade);
  // Before the login a single reservation is held at a time, and only for a module with a login
  // provider somewhere inside. The cases refused here share one message, while an unknown property
  // has already raised.
  if (FNumeroPendente != 0 || !Definicao || !TemLogin(*Definicao)) return Erro(MensagemSemLogin, 0);
  // Only a number is handed out. ModuloDoNumero builds the reduced login module on first use, and
  // Entra the full one.
  FNumeroPendente = ++FUltimoModulo;
  FPropriedadePendente = Propriedade;
  return Resposta({TValor::Inteiro32(FNumeroPendente)});
}

TMensagem TSessaoServidor::AbreModulo(const std::string& Propriedade) {
  if (FModulos.size() >= MaximoModulosSessao) return AcessoNegado(MensagemLimiteModulos());
  FPrincipal->DefinicaoDoModulo(Propriedade);  // an unknown name raises its own message
  if (!ModuloPermitido(Propriedade)) return AcessoNegado(MensagemAcessoNegadoModulo(Propriedade));
  std::unique_ptr<TModuloGenerico> Modulo = FPrincipal->CriaModuloFilho(Propriedade);
  // A property without a module answers 0 and uses up no number, which is why 0 never names a
  // module.
  if (!Modulo) return Resposta({TValor::Inteiro32(0)});
  // The counter only grows, so the number of a closed module is not given to another one.
  FModulos[++FUltimoModulo] = std::move(Modulo);
  return Resposta({TValor::Inteiro32(FUltimoModulo)});
}

TModuloGenerico& TSessaoServidor::ModuloDoNumero(int Numero) {
  if (const auto It = FModulos.find(Numero); It != FModulos.end()) return *It->second;
  // FNumeroPendente is 0 when nothing is reserved, so without the first test the number 0 would be
  // taken for a reservation.
  if (Numero == 0 || Numero != FNumeroPendente) throw EProtocolo("módulo desconhecido: " + std::to_string(Numero));
  if (!FModuloLogin) {
    FModuloLogin = std::make_unique<TModuloLogin>();
    // The definition must be in its final place before CriaModulo, since the module refers to it
    // instead of copying it.
    FModuloLogin->Definicao = DefinicaoDoLogin(*FPrincipal->DefinicaoDoModulo(FPropriedadePendente));
    FModuloLogin->Modulo = FPrincipal->CriaModulo(FModuloLogin->Definicao);
  }
  return *FModuloLogin->Modulo;
}

void TSessaoServidor::FechaModulo(int Numero) {
  // Closing the reservation frees the single place for another one and drops the login module, if
  // it was built.
  if (Numero != 0 && Numero == FNumeroPendente) {
    FNumeroPendente = 0;
    FModuloLogin.reset();
    return;
  }
  const auto It = FModulos.find(Numero);
  if (It == FModulos.end()) throw EProtocolo("módulo desconhecido: " + std::to_string(Numero));
  // The accepted fixed password is tied to the module's number and ends with the module.
  FSenhaFixaConferida.erase(Numero);
  FModulos.erase(It);
}

TMensagem TSessaoServidor::ChamaModulo(const TMensagem& Pedido) {
  TLeitorMensagem L(Pedido);
  // The login module is dropped at the next request, not in Entra: LeRegistros still reads the
  // login's packet from that very module after Entra has run, and destroying it there would leave
  // the reference dangling.
  if (FEstado == TEstado::Autenticado) FModuloLogin.reset();
  if (Pedido.Tipo == TTipoMensagem::AbreModulo) {
    const std::string Propriedade = L.Texto();
    L.Fim();
    // The same request opens a module for a logged-in user and merely reserves one before that.
    return FEstado == TEstado::Autenticado ? AbreModulo(Propriedade) : GuardaModuloPendente(Propriedade);
  }
  const int Numero = L.Inteiro();
  if (Pedido.Tipo == TTipoMensagem::FechaModulo) {
    L.Fim();
    FechaModulo(Numero);
    return Resposta();
  }
  TModuloGenerico& Modulo = ModuloDoNumero(Numero);
  // A login needs only the parameters and the records of its provider. The provider's role is
  // tested further down, once its name has been read.
  if (FEstado != TEstado::Autenticado && Pedido.Tipo != TTipoMensagem::GetRecords &&
      Pedido.Tipo != TTipoMensagem::GetParams)
    return Erro(MensagemSemLogin, 0);
  switch (Pedido.Tipo) {
    case TTipoMensagem::GetProviderNames: {
      L.Fim();
      std::vector<TValor> Nomes;
      for (const std::string& N : Modulo.ProviderNames()) Nomes.push_back(TValor::Texto(N));
      return Resposta(std::move(Nomes));
    }
    default: break;
  }
  const std::string Provedor = L.Texto();
  if (FEstado != TEstado::Autenticado && Papel(Modulo, Provedor) != TPapelProvedor::Login)
    return Erro(MensagemSemLogin, 0);
  const DefinicaoProvedor* Definicao = ProcuraProvedor(Modulo.Definicao(), Provedor);
  // For such a provider a DataRequest with a text is the password itself, answered here and not
  // passed to the module. The result is remembered per module number, and a wrong password also
  // takes back an earlier acceptance. Execute and GetRecords are refused until one was accepted.
  if (Definicao && Definicao->ExigeSenhaFixa) {
    if (Pedido.Tipo == TTipoMensagem::DataRequest) {
      // The value is read through a second reader, so that L still stands before it when a
      // DataRequest of another type goes on to the general branch.
      TLeitorMensagem Copia(Pedido);
      Copia.Inteiro();
      Copia.Texto();
      const TValor Dado = Copia.Valor();
      if (Dado.Tipo() == TTipoValor::Texto) {
        const bool Conferida = ConfereSenhaFixa(Dado.ComoTexto());
        if (Conferida) FSenhaFixaConferida.insert(Numero);
        else FSenhaFixaConferida.erase(Numero);
        return Resposta({TValor::Booleano(Conferida)});
      }
    } else if ((Pedido.Tipo == TTipoMensagem::Execute || Pedido.Tipo == TTipoMensagem::GetRecords) &&
               !FSenhaFixaConferida.count(Numero)) {
      return Erro(MensagemSenhaFixaNaoConferida, 0);
    }
  }
  switch (Pedido.Tipo) {
    case TTipoMensagem::GetParams: {
      L.Fim();
      TParams Params;
      if (TKvDataSet* D = Modulo.ProviderByName(Provedor).DataSet()) {
        // A procedure learns its parameters from the database.
        if (dynamic_cast<TKvStoredProc*>(D) && !D->Prepared()) D->Prepare();
        // The parameters go out with their types and present values, so the client can fill in a
        // list that matches the statement.
        for (const TKvParam& P : D->Params()) Params.CreateParam(P.DataType(), P.Name()).Value = P.Value();
      }
      std::vector<TValor> V;
      AdicionaParams(V, Params);
      return Resposta(std::move(V));
    }
    case TTipoMensagem::GetRecords: return LeRegistros(Modulo, Provedor, L);
    case TTipoMensagem::ApplyUpdates: {
      const std::string Bytes = L.Bytes();
      const int MaxErros = L.Inteiro();
      L.Fim();
      // Decoded once: every check and the save read the same rows.
      const TDelta Delta = DecodificaDelta(Bytes);
      const DefinicaoProvedor* P = ProcuraProvedor(Modulo.Definicao(), Provedor);
      {
        // The enclosing block ends Leitura before the save, so the checks' transaction is not held
        // by it while the module writes.
        const TLeituraConferencias Leitura = Conferencias();
        // The results of these three hooks are not used: a hook refuses by raising, and Atende
        // turns the exception into an answer. The first runs for everybody, the second unless the
        // user is the maintainer, the third unless it is a general supervisor.
        if (P && P->ConfereDelta) P->ConfereDelta(Delta, FPrincipal->dbPadraoKovra);
        if (P && P->ConfereDeltaNaoMantenedor && !Mantenedor())
          P->ConfereDeltaNaoMantenedor(Delta, FPrincipal->dbPadraoKovra);
        if (P && P->ConfereDeltaNaoSupervisor && !Supervisor())
          P->ConfereDeltaNaoSupervisor(Delta, FPrincipal->dbPadraoKovra);
        if (ConfereEmpresas(P))
          if (std::optional<TMensagem> Recusa = RecusaEmpresaDoDelta(Modulo, P, Delta)) return *Recusa;
        // The operation is judged with the user's rights and with the forms authorised by another
        // user during this session.
        if (const auto Recusa = OperacaoRecusada(Modulo.Definicao(), P, Delta, *FDireitos, FFormsAutorizados))
          return AcessoNegado(*Recusa);
        if (P && P->DireitoPorLinha)
          if (const auto Recusa = RecusaDireitoPorLinha(Modulo, *P, Delta)) return AcessoNegado(*Recusa);
        if (P && !P->ColunasUsuarioDaSessao.empty() && NomeiaOutroUsuario(*P, Delta, FPkUsuario))
          return AcessoNegado(MensagemUsuarioDeOutraSessao);
      }
      std::vector<TErroAplicacao> Erros = AplicaComContadores(Modulo, Provedor, Delta, MaxErros);
      // These errors come back as a list and do not pass through the handlers of Atende, so their
      // texts are converted here, each with its own code.
      for (TErroAplicacao& E : Erros) E.Mensagem = MensagemDoBanco(E.Mensagem, E.ErrorCode);
      std::vector<TValor> V;
      AdicionaErros(V, Erros);
      return Resposta(std::move(V));
    }
    case TTipoMensagem::DataRequest: {
      const TValor Dado = L.Valor();
      L.Fim();
      return Resposta({Modulo.AS_DataRequest(Provedor, Dado)});
    }
    case TTipoMensagem::Execute: {
      const std::string Comando = L.Texto();
      TParams Params = L.Params();
      L.Fim();
      const DefinicaoProvedor* P = ProcuraProvedor(Modulo.Definicao(), Provedor);
      // The order of the tests decides who answers. Any text is refused first; a password change
      // is then served by the session without reaching the module; providers that exist only to be
      // read are refused after that.
      if (!Comando.empty()) return AcessoNegado(MensagemTextoRecusado);
      if (Papel(P) == TPapelProvedor::AlteraSenha) return AlteraSenha(Params);
      if (P && P->MontaSelect) return AcessoNegado(MensagemSoUmSelect);
      if (Papel(P) == TPapelProvedor::Lookup) return AcessoNegado(MensagemLookupSoLeitura(Provedor));
      // The user's keys are set before the checks and the execution, so both work on the same
      // values.
      FixaUsuarioDaSessao(P, Params);
      if (std::optional<TMensagem> Recusa = RecusaOperacao(Modulo, P)) return *Recusa;
      if (ConfereEmpresas(P))
        if (std::optional<TMensagem> Recusa = RecusaEmpresaDosParams(P, Params)) return *Recusa;
      Modulo.AS_Execute(Provedor, Comando, Params);
      std::vector<TValor> V;
      AdicionaParams(V, Params);
      return Resposta(std::move(V));
    }
    default: throw EProtocolo("pedido desconhecido");
  }
}

void TSessaoServidor::FixaUsuarioDaSessao(const DefinicaoProvedor* Provedor, TParams& Params) const {
  const TPapelProvedor Tipo = Papel(Provedor);
  // In these two roles the parameters name the user whose password is being checked, so they must
  // not be replaced by the session's.
  if (Tipo == TPapelProvedor::Login || Tipo == TPapelProvedor::Autorizante) return;
  if (Provedor && !Provedor->ParamMantenedor.empty()) {
    TParam* P = Params.FindParam(Provedor->ParamMantenedor);
    // Unlike the integers below, this parameter is created when the client left it out, so the
    // statement gets "S" or "N" from the server in either case.
    if (!P) P = &Params.CreateParam(TFieldType::ftString, Provedor->ParamMantenedor);
    P->Value = TValor::Texto(Mantenedor() ? "S" : "N");
  }
  // In a session of user 7, a request that sends iPkUsuario = 9 runs with 7.
  for (const char* Nome : {"iPkUsuario", "PKUsuario"}) AtribuiInteiro(Params, Nome, FPkUsuario);
  if (Provedor)
    for (const std::string& Nome : Provedor->ParamsUsuarioDaSessao) AtribuiInteiro(Params, Nome, FPkUsuario);
  // 0 when the session logged in without naming its system.
  AtribuiInteiro(Params, "PkSistema", FPkSistema);
  // The client's iPkSistema is replaced only for this role and when the login named a system;
  // otherwise it stays as sent.
  if (Tipo == TPapelProvedor::UsuarioDaSessao && FPkSistema != 0) AtribuiInteiro(Params, "iPkSistema", FPkSistema);
}

TMensagem TSessaoServidor::LeRegistros(TModuloGenerico& Modulo, const std::string& Provedor, TLeitorMensagem& L) {
  const int Quantidade = L.Inteiro();
  const bool Continuacao = L.Booleano();
  std::string Comando = L.Texto();
  TParams Params = L.Params();
  L.Fim();
  // The packet travels inside a message, so it gets the response limit less the slack: with a
  // limit of 1000 and a slack of 100 it may take 900. The value must be set before the module
  // reads.
  Modulo.LimitePacote = FLimites.Resposta - FolgaRespostaPacote;
  const DefinicaoProvedor* Definicao = ProcuraProvedor(Modulo.Definicao(), Provedor);
  // The text is judged before the role is, so no branch below sees one that its provider does not
  // take.
  if (!AtendeTexto(Definicao, Comando)) return AcessoNegado(MensagemTextoRecusado);
  const TPapelProvedor Tipo = Papel(Definicao);
  if (Tipo == TPapelProvedor::Login || Tipo == TPapelProvedor::Autorizante) {
    const std::string Usuario = TextoParam(Params, "cNomeUsuario");
    // An authorising user is checked like a login, with the same count of failures and the same
    // delay.
    if (!ConfereUsuario(Usuario, TextoParam(Params, "cSenha"))) return Erro(MensagemLoginRecusado, 0);
    // The procedures know the user by name; the password goes no further.
    if (TParam* Senha = Params.FindParam("cSenha")) Senha->Value = TValor::Texto("");
    if (Tipo == TPapelProvedor::Login) {
      const TParam* Sistema = Params.FindParam("iPkSistema");
      const int PkSistema = Sistema && !Sistema->Value.EhNulo() ? static_cast<int>(Sistema->Value.ComoInteiro()) : 0;
      const int PkUsuario = [&] {
        const TLeituraConferencias Leitura = Conferencias();
        return ChaveComDireitoSistema(FPrincipal->dbPadraoKovra, PkSistema, Usuario);
      }();
      // Entra runs only with a key, but the read below happens either way: a user without the
      // right to the system gets the procedure's own answer while the session's state does not
      // change.
      if (PkUsuario) Entra(PkUsuario, PkSistema, Usuario);
      return RespostaPacote(Modulo.AS_GetRecords(Provedor, Quantidade, Continuacao, Comando, Params));
    }
    // The consent is known only from the rows, so the provider is read first and the packet
    // decoded afterwards for inspection; the client receives the original bytes.
    std::string Consentimento = Modulo.AS_GetRecords(Provedor, Quantidade, Continuacao, Comando, Params);
    if (const DefinicaoDireitoPorLinha* PorLinha = DireitoPorLinhaDoAutorizante(Modulo.Definicao(), Provedor)) {
      const TPacoteDados Resposta = DecodificaPacote(Consentimento);
      const TFieldDef* Usuario = ProcuraFieldDef(Resposta.Campos, "iPkUsuario");
      const TParam* TipoLinha = Params.FindParam(PorLinha->ColunaTipo);
      // A consent is recorded when the answer grants it, names the authorising user and the type
      // was sent. User 12 consenting to type 3 enters the set that RecusaDireitoPorLinha later
      // looks up under the same key.
      if (Autorizou(Resposta) && Usuario && TipoLinha && !TipoLinha->Value.EhNulo())
        FLiberacoesPorLinha[{Modulo.Definicao().Classe + "." + Provedor, static_cast<int>(TipoLinha->Value.ComoInteiro())}]
            .insert(static_cast<int>(
                Resposta.Linhas[0].Valores.at(static_cast<size_t>(Usuario - Resposta.Campos.data())).ComoInteiro()));
      // A consent of this kind covers rows of one type and leaves the authorised forms as they
      // are.
      return RespostaPacote(std::move(Consentimento));
    }
    const TParam* Tipo = Params.FindParam("iTipoOperacao");
    // The form is kept trimmed and in upper case, as ModuloPermitido looks it up, with the type of
    // operation allowed. A missing or null type counts as Acesso.
    if (Autorizou(DecodificaPacote(Consentimento)))
      FFormsAutorizados[Utf8::Maiusculas(Utf8::Apara(TextoParam(Params, "sNomeInternoForm")))].insert(
          Tipo && !Tipo->Value.EhNulo() ? static_cast<int>(Tipo->Value.ComoInteiro()) : TipoDireito::Acesso);
    return RespostaPacote(std::move(Consentimento));
  }
  // A lookup leaves before the user's keys are set, because LeLookup sets them on the parameters
  // it builds itself.
  if (Tipo == TPapelProvedor::Lookup) return LeLookup(Modulo, Provedor, Quantidade, Continuacao, Comando, Params);
  FixaUsuarioDaSessao(Definicao, Params);
  if (Definicao && !LeituraPermitida(*Definicao)) return AcessoNegado(MensagemAcessoNegadoConsulta(Definicao->Nome));
  // A continuation goes on with a read whose first packet already passed this check.
  if (!Continuacao)
    if (std::optional<TMensagem> Recusa = RecusaOperacao(Modulo, Definicao)) return *Recusa;
  if (Definicao && Definicao->MontaSelect) {
    // What the request names is checked in the session's transaction of the checks.
    if (!Continuacao) {
      const TLeituraConferencias Leitura = Conferencias();
      // The select is defined with the first packet only; doing it again would replace the
      // statement of a read in progress.
      Modulo.DefineSelect(
          Provedor,
          Definicao->MontaSelect({FPrincipal->dbPadraoKovra, FPkUsuario, FPkSistema, *FDireitos}, Comando, Params));
    }
    // The request has served its purpose. Left in place it could be taken for a search below or
    // reach the provider as a command text; it is cleared for continuations as well.
    Comando.clear();
  }
  if (EhPedidoPesquisa(Comando)) return LePesquisa(Modulo, Definicao, Provedor, Continuacao, Comando, Params);
  // This check raises when the right is missing, so the lines below run only for a user who has
  // it.
  if (Tipo == TPapelProvedor::SegredosEmClaro) ConfereDireitoSegredos(*Definicao, Params);
  if (!ConfereEmpresas(Definicao))
    return RespostaPacote(Modulo.AS_GetRecords(Provedor, Quantidade, Continuacao, Comando, Params));
  // Companies are checked twice: here in what the client asks, and after the read in the rows that
  // came. A query without a company parameter is caught only by the second check, before its
  // packet is sent.
  if (std::optional<TMensagem> Recusa = RecusaEmpresaDosParams(Definicao, Params)) return *Recusa;
  std::string Pacote = Modulo.AS_GetRecords(Provedor, Quantidade, Continuacao, Comando, Params);
  if (std::optional<TMensagem> Recusa = RecusaEmpresaDoPacote(Pacote)) return *Recusa;
  return RespostaPacote(std::move(Pacote));
}

// A search is served by the module's own providers of company data only, under the checks of their reads.
TMensagem TSessaoServidor::LePesquisa(TModuloGenerico& Modulo, const DefinicaoProvedor* Definicao,
                                      const std::string& Provedor, bool Continuacao, const std::string& Comando,
                                      const TParams& Params) {
  // A search is answered in one packet by a query that ends with the call, so there is nothing to
  // continue.
  if (!Definicao || Continuacao) return Erro(MensagemPesquisaNaoAtendida(Provedor), 0);
  const TPedidoPesquisa Pedido = DecodificaPedidoPesquisa(Comando);
  // The same two company checks as in an ordinary read surround the search, one on the parameters
  // and one on the packet.
  if (std::optional<TMensagem> Recusa = RecusaEmpresaDosParams(Definicao, Params)) return *Recusa;
  std::string Pacote = LePesquisaProvedor(Modulo, Provedor, Pedido, Params);
  if (std::optional<TMensagem> Recusa = RecusaEmpresaDoPacote(Pacote)) return *Recusa;
  return RespostaPacote(std::move(Pacote));
}

TMensagem TSessaoServidor::LeLookup(TModuloGenerico& Modulo, const std::string& Provedor, int Quantidade,
                                    bool Continuacao, const std::string& Pedido, const TParams& Valores) {
  // The next packet of a read already checked and begun.
  if (Continuacao) {
    // The statement is already open, so neither text nor parameters go along; only the companies
    // of the new rows remain to be checked.
    std::string Pacote = Modulo.AS_GetRecords(Provedor, Quantidade, true, "", TParams());
    if (std::optional<TMensagem> Recusa = RecusaEmpresaDoPacote(Pacote)) return *Recusa;
    return RespostaPacote(std::move(Pacote));
  }
  // The client's values are checked here, before they take part in building the statement.
  if (std::optional<TMensagem> Recusa = RecusaEmpresaDosParams(ProcuraProvedor(Modulo.Definicao(), Provedor), Valores))
    return *Recusa;
  // These functions give MontaConsultaLookup what it may ask about the session without handing it
  // the session. They capture this and are used within this call. The initialisers have to follow
  // the order in which the struct declares its members.
  const TSessaoLookup Sessao{
      .DireitoForm = [this](const std::string& Form) { return FDireitos->Form(Form); },
      .Supervisor = [this] { return FDireitos->Supervisor(); },
      .GrupoDaEmpresa =
          [this](int Pk) {
            // The group of a company is read once per session. A company that does not exist or
            // has no group is remembered as 0.
            const auto It = FGruposEmpresas.find(Pk);
            if (It != FGruposEmpresas.end()) return It->second;
            TKvQuery Q;
            Q.SetDatabase(&FPrincipal->dbPadraoKovra);
            Q.SetSQLText("select FK_GRUPOEMPRESAS from EMPRESAS where PK = :PK");
            Q.Params()[0].AsInteger(Pk);
            Q.Open();
            const int Grupo = Q.Eof() || Q.Valores()[0].EhNulo() ? 0 : static_cast<int>(Q.Valores()[0].ComoInteiro());
            Q.Close();
            return FGruposEmpresas[Pk] = Grupo;
          },
      .GrupoDoUsuario =
          [this](int Grupo) {
            if (FDireitos->Supervisor()) return true;
            TKvQuery Q;
            Q.SetDatabase(&FPrincipal->dbPadraoKovra);
            Q.SetSQLText("select PK from EMPRESAS where FK_GRUPOEMPRESAS = :GRUPO");
            Q.Params()[0].AsInteger(Grupo);
            std::vector<int> Empresas;
            // The keys are collected and the query closed before FDireitos->Empresa is asked, so
            // this dataset is not open meanwhile. One permitted company is enough for the group,
            // and a group without companies gives false.
            for (Q.Open(); !Q.Eof(); Q.Next()) Empresas.push_back(static_cast<int>(Q.Valores()[0].ComoInteiro()));
            Q.Close();
            return std::any_of(Empresas.begin(), Empresas.end(), [this](int Pk) { return FDireitos->Empresa(Pk); });
          },
      .EmpresasDoUsuario =
          [this] {
            TKvQuery Q;
            Q.SetDatabase(&FPrincipal->dbPadraoKovra);
            Q.SetSQLText("select PK, coalesce(FK_GRUPOEMPRESAS, 0) from EMPRESAS order by PK");
            // Each pair holds a company's key and its group, 0 for none. The filter runs after the
            // query is closed and keeps the order by key.
            std::vector<std::pair<int, int>> Todas, DoUsuario;
            for (Q.Open(); !Q.Eof(); Q.Next())
              Todas.emplace_back(static_cast<int>(Q.Valores()[0].ComoInteiro()),
                                 static_cast<int>(Q.Valores()[1].ComoInteiro()));
            Q.Close();
            for (const auto& E : Todas)
              if (FDireitos->Empresa(E.first)) DoUsuario.push_back(E);
            return DoUsuario;
          }};
  TConsultaLookup Consulta;
  try {
    // Only ELookupRecusado is turned into a logged denial of access; other exceptions go on to
    // Atende.
    Consulta = MontaConsultaLookup(Provedor, Pedido, Valores, Sessao);
  } catch (const ELookupRecusado& E) {
    return AcessoNegado(E.what());
  }
  // The keys are set on the parameters that will run with the composed statement, after the
  // builder may have taken values from the client's request.
  FixaUsuarioDaSessao(ProcuraProvedor(Modulo.Definicao(), Provedor), Consulta.Params);
  std::string Pacote = Modulo.AS_GetRecords(Provedor, Quantidade, Continuacao, Consulta.Sql, Consulta.Params);
  if (std::optional<TMensagem> Recusa = RecusaEmpresaDoPacote(Pacote)) return *Recusa;
  return RespostaPacote(std::move(Pacote));
}

void TSessaoServidor::ConfereDireitoSegredos(const DefinicaoProvedor& Provedor, const TParams& Params) const {
  const TLeituraConferencias Leitura = Conferencias();
  // One of the listed forms is enough. An empty list gives false, so a provider that names no form
  // reveals nothing.
  bool Tem = std::any_of(Provedor.FormsDosSegredos.begin(), Provedor.FormsDosSegredos.end(),
                         [&](const std::string& Form) { return FDireitos->Form(Form); });
  // Where a company parameter is declared, it must be present, not null and permitted; leaving it
  // out does not widen the read.
  if (Tem && !Provedor.ParamEmpresa.empty()) {
    const TParam* Empresa = Params.FindParam(Provedor.ParamEmpresa);
    Tem = Empresa && !Empresa->Value.EhNulo() && FDireitos->Empresa(static_cast<int>(Empresa->Value.ComoInteiro()));
  }
  if (!Tem) {
    RegistraLog("Credenciais recusadas ao usuário " + FUsuario + " em " + Provedor.Nome);
    // The method returns nothing, so it refuses by raising, and Atende answers with the message
    // and code 0.
    throw std::runtime_error(MensagemSegredosSemDireito);
  }
}

std::optional<TMensagem> TSessaoServidor::RecusaEmpresaDosParams(const DefinicaoProvedor* Provedor,
                                                                 const TParams& Params) {
  const TLeituraConferencias Leitura = Conferencias();
  const TDireitoEmpresa Direito = [this](int Pk) { return FDireitos->Empresa(Pk); };
  // The parameters themselves are judged first, for supervisors too. Only if they pass, and the
  // user is no supervisor, does the scope check follow, which is given the database.
  std::optional<std::string> Empresa = EmpresaRecusadaNosParams(Params, Direito);
  if (!Empresa && !FDireitos->Supervisor())
    Empresa = EmpresaRecusadaNoEscopo(Params, Provedor, FPrincipal->dbPadraoKovra, Direito);
  if (!Empresa) return std::nullopt;
  return AcessoNegado(MensagemAcessoNegadoEmpresa(*Empresa));
}

std::optional<TMensagem> TSessaoServidor::RecusaOperacao(const TModuloGenerico& Modulo,
                                                         const DefinicaoProvedor* Provedor) {
  // A provider without a declared operation, or without a definition, has nothing to check here.
  if (!Provedor || !Provedor->Operacao) return std::nullopt;
  const TLeituraConferencias Leitura = Conferencias();
  if (const auto Recusa = OperacaoRecusada(Modulo.Definicao(), *Provedor, *FDireitos, FFormsAutorizados))
    return AcessoNegado(*Recusa);
  return std::nullopt;
}

// A supervisor may use every company, and what its rows hold names companies
// that exist (the key constraints): the answer and the stored rows need no check.
std::optional<TMensagem> TSessaoServidor::RecusaEmpresaDoPacote(const std::string& Pacote) {
  const TLeituraConferencias Leitura = Conferencias();
  // The test comes before the decoding, so a supervisor's packets are not decoded for this check.
  if (FDireitos->Supervisor()) return std::nullopt;
  // The packet is decoded for inspection only; the caller sends on the bytes it already has.
  const std::optional<std::string> Empresa =
      EmpresaRecusadaNoPacote(DecodificaPacote(Pacote), [this](int Pk) { return FDireitos->Empresa(Pk); });
  if (!Empresa) return std::nullopt;
  return AcessoNegado(MensagemAcessoNegadoEmpresa(*Empresa));
}

std::optional<TMensagem> TSessaoServidor::RecusaEmpresaDoDelta(const TModuloGenerico& Modulo,
                                                              const DefinicaoProvedor* Provedor,
                                                              const TDelta& Alteracoes) {
  const TLeituraConferencias Leitura = Conferencias();
  const TDireitoEmpresa Direito = [this](int Pk) { return FDireitos->Empresa(Pk); };
  // The companies in the delta are checked for everybody, supervisors included, since the client
  // may have written any key there. The exemption for supervisors starts only at the next step.
  if (const std::optional<std::string> Empresa = EmpresaRecusadaNoDelta(Alteracoes, Direito))
    return AcessoNegado(MensagemAcessoNegadoEmpresa(*Empresa));
  if (!Provedor || FDireitos->Supervisor()) return std::nullopt;
  TKvDataSet* DataSet = Modulo.ProviderByName(Provedor->Nome).DataSet();
  if (!DataSet) return std::nullopt;
  // The delta is only the client's word, so this second check also gets the module's definition,
  // the dataset, the catalogue and the connection to judge the rows as stored.
  const std::optional<TRecusaLinha> Recusa =
      LinhaGravadaRecusada(Alteracoes, Modulo.Definicao(), *DataSet, FCatalogo, FPrincipal->dbPadraoKovra, Direito);
  if (!Recusa) return std::nullopt;
  // A refusal carries either the company that caused it or, when there is none, a message of its
  // own.
  return AcessoNegado(Recusa->Empresa ? MensagemAcessoNegadoEmpresa(*Recusa->Empresa) : Recusa->Mensagem);
}
