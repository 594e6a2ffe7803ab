/*
 * Holds the database connections of one client and builds the child modules on them. The
 * constructor configures two connections under different database users, each with a read-only
 * transaction of its own; connections for further users are made when a module first needs them. A
 * property name leads to a class and the class to a definition in the catalogue, from which
 * CriaModulo makes a module and points its components at the right connections. The destructor
 * closes every connection held here.
 */
#include "server/core/RDMKovraEmpresarial.h"

#include "platform/base/Texto.h"
#include "server/core/ConfiguracaoServidor.h"
#include "server/core/LeituraConferencias.h"
#include "server/core/ModuloGenerico.h"

namespace {

// A read-only transaction begun and with no dataset open in it.
bool LeituraEncerravel(const TKvTransaction& T) { return T.InTransaction() && !T.TemAbertos(); }

}  // namespace

const TPropriedadeModulo* ProcuraPropriedade(std::string_view Nome) {
  for (const TPropriedadeModulo& P : PropriedadesModulos())
    if (Utf8::IguaisSemCaixa(P.Propriedade, Nome)) return &P;
  return nullptr;
}

// The catalogue is kept by reference and must outlive this object and the modules made from its
// definitions.
TRDMKovraEmpresarial::TRDMKovraEmpresarial(const TCatalogoModulos& Catalogo) : FCatalogo(Catalogo) {
  dbPadraoKovra.SetDefaultTransaction(&TrPadraoKovra);
  TrPadraoKovra.SetDefaultDatabase(&dbPadraoKovra);
  PreparaTransacaoLeitura(dbPadraoKovra, TrConferencias);
  ConfiguraBancoDados("Server", dbPadraoKovra, false, UsuarioBancoModulos);
  ConfiguraBancoDados("Server", dbGenericoKovra, false, UsuarioBancoGenerico);
  PreparaTransacaoLeitura(dbGenericoKovra, TrLeituraGenerica);
}

bool TRDMKovraEmpresarial::EncerraLeituras() {
  bool Encerrou = false;
  // Each transaction is judged alone: one with a dataset still open is left for a later call while
  // the other may end now. The answer is true when at least one was committed.
  for (TKvTransaction* T : {&TrConferencias, &TrLeituraGenerica})
    if (LeituraEncerravel(*T)) {
      T->Commit();
      Encerrou = true;
    }
  return Encerrou;
}

bool TRDMKovraEmpresarial::TemLeituraEncerravel() const {
  return LeituraEncerravel(TrConferencias) || LeituraEncerravel(TrLeituraGenerica);
}

// The connection ends every transaction by its default action (rollback).
TRDMKovraEmpresarial::~TRDMKovraEmpresarial() {
  // Closing here happens while the transactions still exist. Left to the members' destructors,
  // which run in reverse order, TrLeituraGenerica would go before dbGenericoKovra.
  for (auto& [Usuario, Conexao] : FConexoes) Conexao->Banco.Close();
  dbGenericoKovra.Close();
  dbPadraoKovra.Close();
}

TKvDataBase& TRDMKovraEmpresarial::BancoDoUsuario(TUsuarioBanco Usuario) {
  if (Usuario == TUsuarioBanco::Modulos) return dbPadraoKovra;
  // The first use of a user inserts an empty pointer that is filled below; later calls find the
  // same connection. As it lives on the heap, the reference returned stays valid while the map
  // grows.
  std::unique_ptr<TConexaoModulos>& Conexao = FConexoes[Usuario];
  if (!Conexao) {
    Conexao = std::make_unique<TConexaoModulos>();
    Conexao->Banco.SetDefaultTransaction(&Conexao->Transacao);
    Conexao->Transacao.SetDefaultDatabase(&Conexao->Banco);
    ConfiguraBancoDados("Server", Conexao->Banco, false, NomeUsuarioBanco(Usuario));
  }
  return Conexao->Banco;
}

const DefinicaoModulo* TRDMKovraEmpresarial::DefinicaoDoModulo(std::string_view Propriedade) const {
  const TPropriedadeModulo* P = ProcuraPropriedade(Propriedade);
  if (!P) throw EPropriedadeModulo("Propriedade não encontrada no servidor: " + std::string(Propriedade));
  // A property with an empty class is known but has no module, so it answers null; an unknown name
  // and a class absent from the catalogue raise instead.
  if (*P->Classe == '\0') return nullptr;
  const DefinicaoModulo* Definicao = FCatalogo.Procura(P->Classe);
  if (!Definicao) throw EPropriedadeModulo(std::string("Módulo não disponível neste servidor: ") + P->Classe);
  return Definicao;
}

std::unique_ptr<TModuloGenerico> TRDMKovraEmpresarial::CriaModuloFilho(std::string_view Propriedade) {
  const DefinicaoModulo* Definicao = DefinicaoDoModulo(Propriedade);
  return Definicao ? CriaModulo(*Definicao) : nullptr;
}

std::unique_ptr<TModuloGenerico> TRDMKovraEmpresarial::CriaModulo(const DefinicaoModulo& Definicao) {
  // The module keeps a reference to Definicao, which therefore has to outlive it.
  auto Modulo = std::make_unique<TModuloGenerico>(Definicao);
  Modulo->AtribuiBancoPadrao(&BancoDoUsuario(Definicao.UsuarioBanco));
  // This follows AtribuiBancoPadrao because it moves some datasets away from the default database;
  // in the reverse order they would be moved back.
  Modulo->AtribuiBancoGenerico(&dbGenericoKovra, &TrLeituraGenerica);
  Modulo->OcultaSegredos(FCatalogo.Segredos());
  return Modulo;
}
