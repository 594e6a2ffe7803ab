#include "server/core/UsuariosBanco.h"

const char* NomeUsuarioBanco(TUsuarioBanco Usuario) {
  switch (Usuario) {
    case TUsuarioBanco::Configuracoes: return UsuarioBancoConfiguracoes;
    case TUsuarioBanco::Usuarios: return UsuarioBancoUsuarios;
    case TUsuarioBanco::Modulos: break;
  }
  return UsuarioBancoModulos;
}

namespace {

// The companies' settings, written by the settings screen, the billing date
// and the fiscal operations' contingency switches.
constexpr std::string_view TabelasConfiguracoes[] = {
    "CONFIGURACAOCOMPRAS", "CONFIGURACAOCOMUM",       "CONFIGURACAOCONTRATOS", "CONFIGURACAOECF",
    "CONFIGURACAOESTOQUE", "CONFIGURACAOFATURAMENTO", "CONFIGURACAOFINANCEIRO", "CONFIGURACAOGERAL",
    "CONFIGURACAOLOJA",    "CONFIGURACAOPCP",         "CONFIGURACAOSPED",       "CONFIGURACAOVENDAS"};
// The users and their rights, written by the users', groups' and access screens.
constexpr std::string_view TabelasUsuarios[] = {
    "USUARIOS", "USUARIOSPOREMPRESA", "USUARIOSPORGRUPO", "USUARIOSPORSISTEMA", "GRUPOS",
    "GRUPOSSISTEMA", "SISTEMAS", "FORMS", "FORMSGRUPO", "FORMSUSUARIO", "COMPONENTES", "COMPONENTESGRUPO",
    "COMPONENTESUSUARIOS", "ROTINAS", "ROTINASGRUPO", "ROTINASUSUARIO", "LAYOUTSGRUPO", "LAYOUTSUSUARIO"};

}  // namespace

TDonoTabela DonoDaTabela(std::string_view Tabela) {
  if (Tabela == "VERSAOBANCO") return {TEscritaTabela::Nenhum};
  for (std::string_view T : TabelasConfiguracoes)
    if (Tabela == T) return {TEscritaTabela::SoUm, TUsuarioBanco::Configuracoes};
  for (std::string_view T : TabelasUsuarios)
    if (Tabela == T) return {TEscritaTabela::SoUm, TUsuarioBanco::Usuarios};
  return {};
}
