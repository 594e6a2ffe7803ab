#pragma once
// The companies a provider's request names, checked against the user's:
// the parameters that hold a company's key, the company column FK_EMPRESAS
// of every row of an answer and of a delta (old and new values, nested rows
// included), and the company stored in each row that a delta changes or
// deletes, found by the key of the table its update statements write. A
// null or 0 key names no company (a row every company shares); a key that is
// not an integer is refused. Each check answers the first company refused,
// as its message names it, or none.
#include <functional>
#include <optional>
#include <string>

struct DefinicaoModulo;
struct TDelta;
struct TPacoteDados;
class TKvDataBase;
class TParams;

using TDireitoEmpresa = std::function<bool(int PkEmpresa)>;

// FK_EMPRESAS, IFK_EMPRESAS, iFK_Empresa, iPkEmpresa, PkEmpresa, IPKEMPRESADESTINO, EMPRESA (without regard to case).
bool ParamDeEmpresa(const std::string& Nome);

std::optional<std::string> EmpresaRecusadaNosParams(const TParams& Params, const TDireitoEmpresa& Direito);
std::optional<std::string> EmpresaRecusadaNoPacote(const TPacoteDados& Pacote, const TDireitoEmpresa& Direito);
std::optional<std::string> EmpresaRecusadaNoDelta(const TDelta& Delta, const TDireitoEmpresa& Direito);
// DataSet: the provider's query in the module's definition.
std::optional<std::string> EmpresaRecusadaNasLinhasGravadas(const TDelta& Delta, const DefinicaoModulo& Modulo,
                                                    const std::string& DataSet, TKvDataBase& Banco,
                                                    const TDireitoEmpresa& Direito);
