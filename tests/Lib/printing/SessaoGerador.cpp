/*
 * Starts a server inside the test process, puts a recorder in front of its session and logs a
 * client in through that recorder. Each request goes on to the real session; for first requests to
 * the layout data provider that succeed, the recorder also rebuilds the select and keeps it with
 * the client's parameters. The constructor's order matters: the ini name and system number,
 * server, database, recorder and connection come first, then the rows the login needs, the login,
 * and last the user and company in the ambient.
 */
#include "SessaoGerador.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "platform/data/ClientDataSet.h"
#include "platform/net/Protocolo.h"
#include "platform/os/Programa.h"
#include "server/core/DireitosUsuario.h"
#include "server/core/SenhaUsuario.h"
#include "server/modules/Modulos.h"

class TSessaoGerador::TSessaoGravada : public ISessaoProtocolo {
public:
  explicit TSessaoGravada(ISessaoProtocolo& Real) : FReal(Real) {}
  TMensagem Atende(const TMensagem& Pedido) override {
    // The type is tested first because at(1) throws on a message with fewer values, and other
    // message types need not carry a provider name there.
    if (Pedido.Tipo != TTipoMensagem::GetRecords || Pedido.Valores.at(1).ComoTexto() != "dspDadosLayout")
      return FReal.Atende(Pedido);
    // The reader goes through the values in sequence, so the results dropped here still have to be
    // read to reach the continuation flag, the layout name and the parameters.
    TLeitorMensagem L(Pedido);
    L.Inteiro();
    L.Texto();
    L.Inteiro();
    const bool Continuacao = L.Booleano();
    const std::string PedidoLayout = L.Texto();
    const TParams Params = L.Params();
    TMensagem Resposta = FReal.Atende(Pedido);
    // A continuation asks for more of a select already recorded and an error gives no rows, so
    // neither adds an entry.
    if (Continuacao || Resposta.Tipo == TTipoMensagem::Erro) return Resposta;
    // The select as the server's provider builds it from the layout's name
    // (the server never hands it to the client).
    TSelectRecebido S;
    for (int I = 0; I < Params.Count(); ++I) S.Parametros.emplace_back(Params[I].Name, Params[I].Value);
    // The select is built on a copy, so whatever the provider does to its parameters, S.Parametros
    // holds what the client sent.
    TParams Copia = Params;
    TDireitosUsuario Direitos(*Banco, PkUsuario, KvAmbiente().NumeroSistema);
    S.Sql = ProcuraProvedor(*CatalogoModulos().Procura("TRDMLib"), "dspDadosLayout")
                ->MontaSelect({*Banco, PkUsuario, KvAmbiente().NumeroSistema, Direitos}, PedidoLayout, Copia);
    Selects.push_back(std::move(S));
    return Resposta;
  }
  bool Autenticada() const override { return FReal.Autenticada(); }
  std::vector<TSelectRecebido> Selects;
  // Null until the constructor fills it in after the login; Atende dereferences it, so no layout
  // may be requested earlier.
  TKvDataBase* Banco = nullptr;
  int PkUsuario = 0;

private:
  ISessaoProtocolo& FReal;
};

TSessaoGerador::TSessaoGerador(const std::string& Usuario) {
  TKvAmbiente& Ambiente = KvAmbiente();
  Ambiente.ArquivoIni = "SessaoGeradorTeste.ini";
  Ambiente.NumeroSistema = 2;
  FLocal = std::make_unique<TServidorLocal>();
  FBanco = std::make_unique<TBancoTeste>(FLocal->Arquivo());
  FGravada = std::make_unique<TSessaoGravada>(FLocal->Sessao());
  ConectaSessaoLocal(*FGravada);
  // The keys tie together: user 10 gets access row 110 for system 2, the NumeroSistema set above,
  // and company 1, the one selected below. The form rights hang from access row 110. COMUM can log
  // in only once these rows exist.
  Executa({"insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA, SUPERVISORGERAL) values (10, 110, 'COMUM', '" +
               HashSenhaUsuario(SenhaComum, 1000) + "', 'N')",
           "insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO) values (110, 2, 10, 'S')",
           "insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (1010, 1, 10)",
           // The form layouts' screen, whose module the layouts are read through.
           "insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE, IMPRIME)"
           " select 110, PK, 110, 'S', 'S', 'S', 'S', 'S' from FORMS where NOMEINTERNO = 'CadConfiguracaoFormularios'",
           "create table VENDASTESTE (PK integer not null primary key, VENDEDOR varchar(20), CLIENTE varchar(20),"
           " VALOR numeric(15,2), DATA date, MOMENTO timestamp, OBS varchar(20))",
           "create table VENDASTESTEMD (PK integer not null primary key, FK_CAMPOSMD integer,"
           " FK_VENDASTESTE integer, CARACTER varchar(100), NUMERICO numeric(15,2), DATA date)",
           "grant select on VENDASTESTE to KOVRA_GENERICO", "grant select on VENDASTESTEMD to KOVRA_GENERICO"});
  const bool Administrador = Usuario == "ADMINISTRADOR";
  if (!DMClient()->SCGeralLoja.Login(Usuario, Administrador ? SenhaAdministradorTeste : SenhaComum))
    throw std::runtime_error("login de teste recusado");
  // Names other than ADMINISTRADOR are taken as key 10, the row inserted above.
  Ambiente.iPkUsuario = Administrador ? 1 : 10;
  FGravada->Banco = &FBanco->Banco;
  FGravada->PkUsuario = Ambiente.iPkUsuario;
  Ambiente.NomeUsuario = Usuario;
  Ambiente.SupervisorGeral = Administrador;
  Ambiente.SelecionaEmpresa(1);
  Ambiente.CarregaEmpresa();
}

// The client closes while the session still exists. The members then go in reverse order, so the
// recorder is destroyed before the local server whose session it refers to.
TSessaoGerador::~TSessaoGerador() {
  DMClient()->SCGeralLoja.Close();
  KvAmbiente().RemoteServer = nullptr;
  std::remove(KvAmbiente().CaminhoArquivoIni().c_str());
}

// The leading :: is needed: inside the class the plain name finds this member and hides the free
// function.
void TSessaoGerador::Executa(const std::vector<std::string>& Comandos) { ::Executa(FBanco->Banco, Comandos); }

TLinhas TSessaoGerador::Linhas(const std::string& Sql) { return ::Linhas(FBanco->Banco, Sql); }

void TSessaoGerador::DefineMantenedor(const std::string& Usuario) {
  // Opening the stream truncates the file, so a second call replaces the maintainer. The temporary
  // stream closes at the end of the statement, so the settings are on disk on return.
  std::ofstream(PastaDoPrograma() + "ServerKovraEmpresarial.ini")
      << "[Server]\nServerName=" << FLocal->Arquivo() << "\nUsuarioMantenedor=" << Usuario << "\n";
}

const std::vector<TSelectRecebido>& TSessaoGerador::Selects() const { return FGravada->Selects; }

std::string Aplica(TClientDataSet& D) {
  try {
    return D.ApplyUpdates(0) == 0 ? "" : "linhas recusadas";
  } catch (const std::exception& E) {
    return E.what();
  }
}
