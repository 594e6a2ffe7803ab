#pragma once
// The rows of the user-designed layouts: the client names a layout
// (platform/data/PedidoLayout.h) and gives its parameters' values; the server
// reads the layout's stored select, keeps the columns the layout uses, checks
// it is one select that touches no system table, binds the values (the
// session's user and system its own) and runs it in a read-only transaction,
// for a user with the right to that layout: a report's (PROC_DIREITOLAYOUT),
// a label type's screen for its test; a label layout carries no right of
// its own.
#include <string>
#include <vector>

#include "server/core/DefinicaoModulo.h"

// A user-defined field offered for a layout's purpose (CAMPOSMD).
struct TCampoMDLayout {
  int Pk = 0;
  std::string NomeCampo;
  int FK_TipoCampo = 1;  // 1 text, 2 number, other date
  int TamanhoCaracter = 0;
  std::string NomeTabelaMD, NomeTabelaPai, NomeFKPai;
};

inline constexpr const char* MensagemLayoutSemCampos =
    "Nenhum campo referenciado na configuração deste layout de usuário.";
inline constexpr const char* MensagemEtiquetaSemCampos = "Nenhum campo referenciado na configuração desta etiqueta.";
std::string MensagemLayoutSemDireito(int Pk);
std::string MensagemLayoutInexistente(int Pk);
std::string MensagemSelectComNomeDoSistema(const std::string& Nome);

// The sub-select that reads a user-defined field of the row of its
// purpose's parent table, named Identificador.
std::string SubSelectMD(const std::string& Identificador, const TCampoMDLayout& MD);

// Each part of a union with only the items named in Usados (upper case),
// "MD_" names read through their sub-select; raises MensagemVazio when a
// part keeps none.
std::string SelectComCampos(const std::string& Sql, const std::vector<std::string>& Usados,
                            const std::vector<TCampoMDLayout>& CamposMD, const char* MensagemVazio);

// Raises MensagemSoUmSelect unless the text is one select or with (no ";"
// past its end, no EXECUTE), and MensagemSelectComNomeDoSistema for a name
// of RDB$, MON$ or SEC$ (RDB$SET_CONTEXT, the system tables) but
// RDB$DATABASE, quoted or not, and for a generator's move (GEN_ID, NEXT
// VALUE FOR); comments and quoted texts are not read.
void ConfereSelectUsuario(const std::string& Sql);

// The data module of the layouts' rows (provider dspDadosLayout).
DefinicaoModulo DMDadosLayouts();
