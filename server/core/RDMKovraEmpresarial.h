#pragma once
// The server object of one client connection: its database connection
// dbPadraoKovra with the default transaction TrPadraoKovra, and the child
// modules it creates, one for every read of a module property.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/DataBase.h"
#include "platform/db/Transaction.h"
#include "server/core/UsuariosBanco.h"

class TCatalogoModulos;
struct DefinicaoModulo;
class TModuloGenerico;

inline constexpr const char* NomeServidorKovra = "ServerKovraEmpresarial.RDMKovraEmpresarial";
inline constexpr const char* ClasseServidorKovra = "{917209F9-2E00-41C7-A823-1E76F2C05A6D}";

struct TPropriedadeModulo {
  const char* Propriedade;
  const char* Classe;  // empty: the property answers an empty interface
};
const std::vector<TPropriedadeModulo>& PropriedadesModulos();
// The property of that name, compared without regard to case; nullptr when none.
const TPropriedadeModulo* ProcuraPropriedade(std::string_view Nome);

class TRDMKovraEmpresarial {
public:
  // Configures both connections from section "Server" of the settings file,
  // each with its database user; they connect at their first statement.
  explicit TRDMKovraEmpresarial(const TCatalogoModulos& Catalogo);
  ~TRDMKovraEmpresarial();
  TRDMKovraEmpresarial(const TRDMKovraEmpresarial&) = delete;
  TRDMKovraEmpresarial& operator=(const TRDMKovraEmpresarial&) = delete;

  TKvDataBase dbPadraoKovra{"dbPadraoKovra"};
  TKvTransaction TrPadraoKovra{"TrPadraoKovra"};
  // The read-only transaction the session's checks share (LeituraConferencias.h).
  TKvTransaction TrConferencias{"TrConferencias"};
  // The same database under the database user of the selects the server builds per read.
  TKvDataBase dbGenericoKovra{"dbGenericoKovra"};
  // The read-only transaction the selects built per read share on it.
  TKvTransaction TrLeituraGenerica{"TrLeituraGenerica"};

  // A new module for the property (null for one that answers an empty
  // interface), its components pointed at the connection of its database
  // user, those of the selects it builds per read at dbGenericoKovra in
  // TrLeituraGenerica. Raises
  // EPropriedadeModulo for a name the object has no property of.
  std::unique_ptr<TModuloGenerico> CriaModuloFilho(std::string_view Propriedade);
  // The definition of the property's module, null for one that answers an
  // empty interface; raises as CriaModuloFilho.
  const DefinicaoModulo* DefinicaoDoModulo(std::string_view Propriedade) const;
  // A new module of the definition, as CriaModuloFilho makes it.
  std::unique_ptr<TModuloGenerico> CriaModulo(const DefinicaoModulo& Definicao);

  // The connection of the modules that attach as that user: dbPadraoKovra
  // for the common ones; another, with its own default transaction, made at
  // the first module of another user.
  TKvDataBase& BancoDoUsuario(TUsuarioBanco Usuario);

  // Commits the session's read-only transactions that are begun and read
  // nothing still open; whether one was.
  bool EncerraLeituras();
  bool TemLeituraEncerravel() const;

private:
  struct TConexaoModulos {
    TKvDataBase Banco;
    TKvTransaction Transacao;
  };
  const TCatalogoModulos& FCatalogo;
  std::map<TUsuarioBanco, std::unique_ptr<TConexaoModulos>> FConexoes;
};

struct EPropriedadeModulo : std::runtime_error {
  using std::runtime_error::runtime_error;
};
