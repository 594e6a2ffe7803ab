#pragma once
// The scope a provider's read asks beyond its company keys, checked against
// the user's companies before the read:
// - a group key (FK_GRUPOEMPRESAS, IFK_GRUPOEMPRESAS, IPKGRUPOEMPRESAS, GRUPO,
//   without regard to case) names the rows its companies share: refused unless the group holds
//   one of the user's companies (a group of no company names none);
// - a consolidation flag (a parameter whose name holds "CONSOLID") of any
//   value but null, "" or "N" reads every company of the groups named and of
//   the groups of the companies named: refused unless the user has the right
//   to every company of each. The rights have no right to a group of their
//   own: consolidating a group takes the right to each of its companies;
// - a master key of the provider (DefinicaoProvedor::ChavesMestre) but null
//   or 0 is refused when its row's company (FK_EMPRESAS) is not the user's
//   or, the row naming none, when the row's group (FK_GRUPOEMPRESAS, where
//   the table has one) is refused as a group key is. A key of no row reads
//   nothing.
// The check answers the first company refused, as its message names it.
#include <optional>
#include <string>

#include "server/core/EmpresasDosDados.h"

struct DefinicaoProvedor;
class TKvDataBase;
class TParams;

bool ParamDeGrupo(const std::string& Nome);
bool ParamDeConsolidacao(const std::string& Nome);

// Provedor: the provider's definition, none for a provider the module
// builds without one.
std::optional<std::string> EmpresaRecusadaNoEscopo(const TParams& Params, const DefinicaoProvedor* Provedor,
                                                   TKvDataBase& Banco, const TDireitoEmpresa& Direito);
