#pragma once
// The database users of the server, never the owner: the modules' (one per
// kind of table they write) and the one of the selects the server builds
// per read, whose rights the database tool grants (the embedded engine
// enforces the rights of the user name it is given).
#include <string_view>

inline constexpr const char* UsuarioBancoModulos = "KOVRA_MODULOS";
inline constexpr const char* UsuarioBancoConfiguracoes = "KOVRA_CONFIGURACOES";
inline constexpr const char* UsuarioBancoUsuarios = "KOVRA_USUARIOS";
inline constexpr const char* UsuarioBancoGenerico = "KOVRA_GENERICO";

// The user a module attaches as: the common one, or the one that alone
// writes the companies' settings, or the users' and rights' tables.
enum class TUsuarioBanco { Modulos, Configuracoes, Usuarios };
inline constexpr TUsuarioBanco UsuariosBancoModulos[] = {TUsuarioBanco::Modulos, TUsuarioBanco::Configuracoes,
                                                         TUsuarioBanco::Usuarios};

const char* NomeUsuarioBanco(TUsuarioBanco Usuario);

// The modules' user that alone writes the table (a name in upper case);
// none for the schema's version, which only the database tool writes.
// Every other table is written by every modules' user.
enum class TEscritaTabela { Todos, SoUm, Nenhum };
struct TDonoTabela {
  TEscritaTabela Escrita = TEscritaTabela::Todos;
  TUsuarioBanco Usuario = TUsuarioBanco::Modulos;
};
TDonoTabela DonoDaTabela(std::string_view Tabela);
