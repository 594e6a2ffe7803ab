/*
 * Starts a test server, in this process or over TCP, connects and logs in the client, then loads
 * the company and store settings and installs the screens' open routines. The in-process server is
 * reached through a recorder that notes requests before passing them on, so tests can check what a
 * screen asked for. A separate database connection lets tests write and read rows without the
 * client. The session works on program-wide objects (KvAmbiente, DMClient and the store data
 * module) and its destructor clears them, so two sessions must not overlap.
 */
#include "tests/forms/SessaoTelas.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <variant>

#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/Rotinas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/CodificacaoPacote.h"
#include "platform/data/Field.h"
#include "platform/data/PacoteDados.h"
#include "platform/data/Params.h"
#include "platform/db/Provider.h"
#include "platform/db/Query.h"
#include "platform/os/Programa.h"
#include "server/dbadmin/DadosDemonstracao.h"
#include "server/modules/Modulos.h"

// Stands between the client and the real session: requests are noted, then forwarded unchanged
// with the real answer returned. It keeps a reference, so it must not serve a request after the
// local server is gone.
class TSessaoTelas::TSessaoGravada : public ISessaoProtocolo {
public:
  explicit TSessaoGravada(ISessaoProtocolo& Real) : FReal(Real) {}
  TMensagem Atende(const TMensagem& Pedido) override {
    // The hook runs before the request is noted, so inside it Pedidos still ends with the previous
    // request.
    if (AoAtender) AoAtender(Pedido);
    if (Pedido.Tipo == TTipoMensagem::AbreModulo) Pedidos.push_back("AbreModulo " + Pedido.Valores.at(0).ComoTexto());
    if (Pedido.Tipo == TTipoMensagem::GetRecords) Pedidos.push_back("GetRecords " + Pedido.Valores.at(1).ComoTexto());
    if (Pedido.Tipo == TTipoMensagem::ApplyUpdates) {
      Pedidos.push_back("ApplyUpdates " + Pedido.Valores.at(1).ComoTexto());
      Deltas.push_back(Pedido.Valores.at(2).ComoTexto());
    }
    // Data requests are noted when their third value is a 32-bit integer, as a transaction's is;
    // others are forwarded without an entry.
    if (Pedido.Tipo == TTipoMensagem::DataRequest && Pedido.Valores.at(2).Tipo() == TTipoValor::Inteiro32)
      Pedidos.push_back("DataRequest " + Pedido.Valores.at(1).ComoTexto() + " " +
                        std::to_string(Pedido.Valores.at(2).ComoInteiro()));
    return FReal.Atende(Pedido);
  }
  bool Autenticada() const override { return FReal.Autenticada(); }
  std::vector<std::string> Pedidos;
  std::vector<std::string> Deltas;
  std::function<void(const TMensagem& Pedido)> AoAtender;

private:
  ISessaoProtocolo& FReal;
};

TSessaoTelas::TSessaoTelas(const std::string& Usuario, TTransporte Transporte, const TCatalogoModulos* Catalogo) {
  TKvAmbiente& Ambiente = KvAmbiente();
  Ambiente.ArquivoIni = "SessaoTelasTeste.ini";
  Ambiente.NumeroSistema = 2;
  std::filesystem::copy_file(KV_PAISES_BARUERI, PastaDoPrograma() + "PaisesBarueri.txt",
                             std::filesystem::copy_options::overwrite_existing);
  const TCatalogoModulos& Modulos = Catalogo ? *Catalogo : CatalogoModulos();
  // The variable counts for Padrao alone, and its presence decides, not its value: Local stays in
  // this process even when KV_TELAS_TCP is set.
  const bool Tcp = Transporte == TTransporte::Tcp || (Transporte == TTransporte::Padrao && std::getenv("KV_TELAS_TCP"));
  if (Tcp) {
    FTcp = std::make_unique<TServidorTeste>(std::string(), Modulos, KV_BANCO_TELAS);
    FBanco = std::make_unique<TBancoTeste>(FTcp->Arquivo());
    GravaIniCliente("Server", "ImpressaoServidor", FTcp->Impressao());
    if (!ConectaServidor("127.0.0.1", "", FTcp->Porta())) throw std::runtime_error("servidor de teste recusado");
  } else {
    FLocal = std::make_unique<TServidorLocal>(Modulos, KV_BANCO_TELAS);
    FBanco = std::make_unique<TBancoTeste>(FLocal->Arquivo());
    FGravada = std::make_unique<TSessaoGravada>(FLocal->Sessao());
    ConectaSessaoLocal(*FGravada);
  }
  const bool Administrador = Usuario == "ADMINISTRADOR";
  if (!DMClient()->SCGeralLoja.Login(Usuario, Administrador ? SenhaAdministradorTeste : SenhaUsuarioTeste))
    throw std::runtime_error("login de teste recusado");
  DMClient()->LembraLogin(Usuario, Administrador ? SenhaAdministradorTeste : SenhaUsuarioTeste);
  // The key is read from the database because the rest of the program identifies the user by it;
  // the administrator's is fixed at 1. The lookup needs a matching row, since [0][0] is taken
  // directly.
  Ambiente.iPkUsuario = Administrador ? 1 : std::stoi(Linhas("select PK from USUARIOS where NOME = '" + Usuario + "'")[0][0]);
  Ambiente.NomeUsuario = Usuario;
  Ambiente.SupervisorGeral = Administrador;
  Ambiente.SelecionaEmpresa(1);
  Ambiente.CarregaEmpresa();
  CriaDMKovraLoja();
  RecarregaConfiguracaoLoja();
  DefineAberturaRotinas(AbreRotinaPorNome);
  DefineAberturaRotinasValores(AbreRotinaPorNomeValores);
  InstalaDialogosDocumentos();
}

// This body runs before the members are destroyed, so the client closes its connection while the
// server still exists.
TSessaoTelas::~TSessaoTelas() {
  DefineAberturaRotinas(nullptr);
  DefineAberturaRotinasValores(nullptr);
  LiberaDMKovraLoja();
  DMClient()->SCGeralLoja.Close();
  KvAmbiente().RemoteServer = nullptr;
  std::remove(KvAmbiente().CaminhoArquivoIni().c_str());
}

void TSessaoTelas::ParaServidor() { ServidorTcp().Para(); }

void TSessaoTelas::ReiniciaServidor() { ServidorTcp().Reinicia(); }

TServidorTeste& TSessaoTelas::ServidorTcp() {
  if (!FTcp) throw std::logic_error("servidor parado e reiniciado só por TCP");
  return *FTcp;
}

// The leading :: selects the free function; inside the class the plain name would find this member
// instead.
void TSessaoTelas::Executa(const std::vector<std::string>& Comandos) { ::Executa(FBanco->Banco, Comandos); }

void TSessaoTelas::CarregaDemonstracao() {
  CarregaDadosDemonstracao(FLocal ? FLocal->Arquivo() : FTcp->Arquivo());
  KvAmbiente().CarregaEmpresa();
  RecarregaConfiguracaoLoja();
}

// The ini file is rewritten whole, so this drops a [Tabelas] section written by ConfiguraTabelas,
// and the last of these calls decides. The temporary stream closes at the end of its statement, so
// the file is complete before the shared connection is closed.
void TSessaoTelas::ConfiguraCorreio(const std::vector<std::string>& Comandos) {
  const std::string& Principal = FLocal ? FLocal->Arquivo() : FTcp->Arquivo();
  const std::string Correio = CriaBancoFixo(Principal, "correio", Comandos);
  std::ofstream(PastaDoPrograma() + "ServerKovraEmpresarial.ini")
      << "[Server]\nServerName=" << Principal << "\n[Correio]\nServerName=" << Correio << "\n";
  DMClient()->ShCLib.Close();
}

void TSessaoTelas::CorreioNoProprioBanco() {
  const std::string& Principal = FLocal ? FLocal->Arquivo() : FTcp->Arquivo();
  std::ofstream(PastaDoPrograma() + "ServerKovraEmpresarial.ini")
      << "[Server]\nServerName=" << Principal << "\n[Correio]\nServerName=" << Principal << "\n";
  DMClient()->ShCLib.Close();
}

void TSessaoTelas::ConfiguraTabelas(const std::vector<std::string>& Comandos) {
  const std::string& Principal = FLocal ? FLocal->Arquivo() : FTcp->Arquivo();
  const std::string Tabelas = CriaBancoFixo(Principal, "tabelas", Comandos);
  std::ofstream(PastaDoPrograma() + "ServerKovraEmpresarial.ini")
      << "[Server]\nServerName=" << Principal << "\n[Tabelas]\nServerName=" << Tabelas << "\n";
  DMClient()->ShCLib.Close();
}

// Over TCP nothing is recorded and the list is empty, so an empty result there doesn't show that
// no request was made.
const std::vector<std::string>& TSessaoTelas::Pedidos() const {
  static const std::vector<std::string> Nenhum;
  return FGravada ? FGravada->Pedidos : Nenhum;
}

const std::vector<std::string>& TSessaoTelas::Deltas() const {
  static const std::vector<std::string> Nenhum;
  return FGravada ? FGravada->Deltas : Nenhum;
}

void TSessaoTelas::AoAtender(std::function<void(const TMensagem& Pedido)> Acao) {
  if (!FGravada) throw std::logic_error("pedidos vistos só com o servidor neste processo");
  FGravada->AoAtender = std::move(Acao);
}

TLinhas TSessaoTelas::Linhas(const std::string& Sql) { return ::Linhas(FBanco->Banco, Sql); }

std::string TSessaoTelas::Valor(const std::string& Sql) {
  const TLinhas L = Linhas(Sql);
  return L.empty() ? "nenhuma" : L[0][0];
}

// The rows pass through a provider and the packet decoder, so the dataset gets provider-made
// columns; -1 asks for all rows. Provedor points at Q and is declared after it, so it is destroyed
// first.
void TSessaoTelas::LeDataSet(TClientDataSet& DataSet, const std::string& Sql) {
  TKvQuery Q;
  Q.SetDatabase(&FBanco->Banco);
  Q.SetSQLText(Sql);
  TKvDataSetProvider Provedor;
  Provedor.SetDataSet(&Q);
  DataSet.SetData(DecodificaPacote(Provedor.GetRecords(-1, false, "", TParams())));
}

const DefinicaoTela& TelaDaClasse(const std::string& Classe) {
  for (const DefinicaoTela* T : TelasDasAreas())
    if (T->Classe == Classe) return *T;
  throw std::logic_error("tela não listada: " + Classe);
}

std::string BitmapHexadecimal(int W, int H) {
  auto Le32 = [](uint32_t V) { return std::string{char(V), char(V >> 8), char(V >> 16), char(V >> 24)}; };
  // Bitmap rows are padded to a multiple of 4 bytes: W = 5 gives 15 bytes, and (15 + 3) & ~3 = 16.
  const int Linha = (W * 3 + 3) & ~3;
  std::string B = "BM" + Le32(static_cast<uint32_t>(54 + Linha * H)) + Le32(0) + Le32(54) + Le32(40) +
                  Le32(static_cast<uint32_t>(W)) + Le32(static_cast<uint32_t>(H));
  // The explicit length 4 keeps the embedded zero bytes; without it the string would stop after
  // the first byte.
  B += std::string("\1\0\x18\0", 4) + Le32(0) + Le32(static_cast<uint32_t>(Linha * H)) + Le32(2835) + Le32(2835) +
       Le32(0) + Le32(0);
  B += std::string(static_cast<size_t>(Linha * H), '\x40');
  std::string Hexa;
  char C[3];
  for (unsigned char Byte : B) std::snprintf(C, sizeof C, "%02X", Byte), Hexa += C;
  return Hexa;
}

// Compares the field's text, so a number or date must be given as AsString writes it.
bool Vai(TClientDataSet& D, const std::string& Campo, const std::string& Valor) {
  for (D.First(); !D.Eof(); D.Next())
    if (D.FieldByName(Campo).AsString() == Valor) return true;
  return false;
}

// A routine X opened with 3 and 7 is noted as "X 3 7". Values must be ints, otherwise std::get
// throws. The lambda holds this, so the object must stay where it was built.
TRotinasGravadas::TRotinasGravadas() {
  DefineAberturaRotinas([this](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>& Valores) {
    std::string R = Rotina;
    for (const TValorRotina& V : Valores) R += " " + std::to_string(std::get<int>(V));
    Abertas.push_back(R);
    return 0;
  });
}

// Declare the recorder after the session: it then goes first, and the session's destructor can
// still clear the routine put back here.
TRotinasGravadas::~TRotinasGravadas() { DefineAberturaRotinas(AbreRotinaPorNome); }
