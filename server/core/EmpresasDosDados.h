#pragma once
// The companies a provider's request names, checked against the user's:
// the parameters that hold a company's key, the company column FK_EMPRESAS
// of every row of an answer and of a delta (old and new values, nested rows
// included), and the company stored in each row that a delta changes or
// deletes (LinhasGravadas.h). A null or 0 key names no company (a row every
// company shares); a key that is not an integer is refused. Each check
// answers the first company refused, as its message names it, or none.
#include <functional>
#include <optional>
#include <string>

struct DefinicaoModulo;
struct TDelta;
struct TPacoteDados;
class TKvDataBase;
class TParams;
class TValor;

using TDireitoEmpresa = std::function<bool(int PkEmpresa)>;

// FK_EMPRESAS, FK_EMPRESA, IFK_EMPRESAS, iFK_Empresa, iPkEmpresa, iPkEmpresas, PkEmpresa, IPKEMPRESADESTINO,
// iFkEmpresa, EMPRESA (without regard to case).
bool ParamDeEmpresa(const std::string& Nome);

// The refused company of a value, as the message names it: an integer key
// without the right, or any value of another kind but null.
std::optional<std::string> EmpresaRecusada(const TValor& Valor, const TDireitoEmpresa& Direito);

std::optional<std::string> EmpresaRecusadaNosParams(const TParams& Params, const TDireitoEmpresa& Direito);
std::optional<std::string> EmpresaRecusadaNoPacote(const TPacoteDados& Pacote, const TDireitoEmpresa& Direito);
std::optional<std::string> EmpresaRecusadaNoDelta(const TDelta& Delta, const TDireitoEmpresa& Direito);
