#include "server/core/SessaoServidor.h"

#include <sstream>

#include "platform/base/Texto.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "platform/db/StoredProc.h"
#include "server/core/ModuloGenerico.h"
#include "server/core/RDMKovraEmpresarial.h"
#include "server/core/SenhaUsuario.h"

bool ConfereLoginUsuario(TKvDataBase& Banco, const std::string& Usuario, const std::string& Senha) {
  TKvQuery Q;
  Q.SetDatabase(&Banco);
  Q.SetSQLText("select SENHA from USUARIOS where upper(trim(NOME)) = upper(trim(:NOME))");
  Q.Params()[0].AsString(Usuario);
  Q.Open();
  const bool Confere = !Q.Eof() && !Q.Valores()[0].EhNulo() && ConfereSenhaUsuario(Senha, Q.Valores()[0].ComoTexto());
  Q.Close();
  return Confere;
}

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

namespace {

TMensagem Erro(const std::string& Texto, int SQLCode) {
  return {TTipoMensagem::Erro, {TValor::Texto(Texto), TValor::Inteiro32(SQLCode)}};
}

TMensagem Resposta(std::vector<TValor> Valores = {}) { return {TTipoMensagem::Resposta, std::move(Valores)}; }

}  // namespace

TSessaoServidor::TSessaoServidor(const TCatalogoModulos& Catalogo, TVerificaLogin VerificaLogin)
    : FCatalogo(Catalogo), FVerificaLogin(std::move(VerificaLogin)) {}

TSessaoServidor::~TSessaoServidor() { FModulos.clear(); }

TMensagem TSessaoServidor::Atende(const TMensagem& Pedido) {
  try {
    return Serve(Pedido);
  } catch (const EProtocolo&) {
    throw;
  } catch (const EKvErroBanco& E) {
    return Erro(MensagemSemLocal(E.what()), E.SQLCode());
  } catch (const std::exception& E) {
    return Erro(E.what(), 0);
  }
}

TMensagem TSessaoServidor::Serve(const TMensagem& Pedido) {
  switch (Pedido.Tipo) {
    case TTipoMensagem::Ola:
      if (FEstado != TEstado::Inicial) throw EProtocolo("segundo Olá na mesma conexão");
      return Ola(Pedido);
    case TTipoMensagem::Login:
      if (FEstado == TEstado::Inicial) throw EProtocolo("login antes do Olá");
      return Login(Pedido);
    case TTipoMensagem::Resposta:
    case TTipoMensagem::Erro: throw EProtocolo("resposta enviada pelo cliente");
    default:
      if (FEstado != TEstado::Autenticado) throw EProtocolo("pedido antes do login");
      return ChamaModulo(Pedido);
  }
}

TMensagem TSessaoServidor::Ola(const TMensagem& Pedido) {
  TLeitorMensagem L(Pedido);
  const std::string Objeto = L.Texto();
  const int Versao = L.Inteiro();
  L.Fim();
  if (Versao != VersaoProtocolo) throw EProtocolo("versão do protocolo não suportada: " + std::to_string(Versao));
  if (!Utf8::IguaisSemCaixa(Objeto, NomeServidorKovra) && !Utf8::IguaisSemCaixa(Objeto, ClasseServidorKovra))
    return Erro("Objeto não registrado no servidor: " + Objeto, 0);
  FPrincipal = std::make_unique<TRDMKovraEmpresarial>(FCatalogo);
  FEstado = TEstado::Saudado;
  return Resposta();
}

TMensagem TSessaoServidor::Login(const TMensagem& Pedido) {
  TLeitorMensagem L(Pedido);
  const std::string Usuario = L.Texto();
  const std::string Senha = L.Texto();
  L.Fim();
  const bool Aceito = FVerificaLogin(FPrincipal->dbPadraoKovra, Usuario, Senha);
  if (Aceito) FEstado = TEstado::Autenticado;
  return Resposta({TValor::Booleano(Aceito)});
}

TMensagem TSessaoServidor::ChamaModulo(const TMensagem& Pedido) {
  TLeitorMensagem L(Pedido);
  if (Pedido.Tipo == TTipoMensagem::AbreModulo) {
    const std::string Propriedade = L.Texto();
    L.Fim();
    std::unique_ptr<TModuloGenerico> Modulo = FPrincipal->CriaModuloFilho(Propriedade);
    if (!Modulo) return Resposta({TValor::Inteiro32(0)});
    FModulos[++FUltimoModulo] = std::move(Modulo);
    return Resposta({TValor::Inteiro32(FUltimoModulo)});
  }
  const int Numero = L.Inteiro();
  const auto It = FModulos.find(Numero);
  if (It == FModulos.end()) throw EProtocolo("módulo desconhecido: " + std::to_string(Numero));
  TModuloGenerico& Modulo = *It->second;
  switch (Pedido.Tipo) {
    case TTipoMensagem::FechaModulo:
      L.Fim();
      FModulos.erase(It);
      return Resposta();
    case TTipoMensagem::GetProviderNames: {
      L.Fim();
      std::vector<TValor> Nomes;
      for (const std::string& N : Modulo.ProviderNames()) Nomes.push_back(TValor::Texto(N));
      return Resposta(std::move(Nomes));
    }
    default: break;
  }
  const std::string Provedor = L.Texto();
  switch (Pedido.Tipo) {
    case TTipoMensagem::GetParams: {
      L.Fim();
      TParams Params;
      if (TKvDataSet* D = Modulo.ProviderByName(Provedor).DataSet()) {
        // A procedure learns its parameters from the database.
        if (dynamic_cast<TKvStoredProc*>(D) && !D->Prepared()) D->Prepare();
        for (const TKvParam& P : D->Params()) Params.CreateParam(P.DataType(), P.Name()).Value = P.Value();
      }
      std::vector<TValor> V;
      AdicionaParams(V, Params);
      return Resposta(std::move(V));
    }
    case TTipoMensagem::GetRecords: {
      const int Quantidade = L.Inteiro();
      const bool Continuacao = L.Booleano();
      const std::string Comando = L.Texto();
      const TParams Params = L.Params();
      L.Fim();
      return Resposta({TValor::Bytes(Modulo.AS_GetRecords(Provedor, Quantidade, Continuacao, Comando, Params))});
    }
    case TTipoMensagem::ApplyUpdates: {
      const std::string Delta = L.Bytes();
      const int MaxErros = L.Inteiro();
      L.Fim();
      std::vector<TErroAplicacao> Erros = Modulo.AS_ApplyUpdates(Provedor, Delta, MaxErros);
      for (TErroAplicacao& E : Erros) E.Mensagem = MensagemSemLocal(E.Mensagem);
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
      Modulo.AS_Execute(Provedor, Comando, Params);
      std::vector<TValor> V;
      AdicionaParams(V, Params);
      return Resposta(std::move(V));
    }
    default: throw EProtocolo("pedido desconhecido");
  }
}
