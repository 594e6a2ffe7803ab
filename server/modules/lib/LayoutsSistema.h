#pragma once
// The built-in report layouts (FlagSistema "S") belong to the system
// maintainer: a delta of any other session that inserts, changes or deletes
// one of them, or any of its sort entries, areas, items or accumulators, is
// refused whole.
struct TDelta;
class TKvDataBase;

inline constexpr const char* MensagemLayoutSistemaAlterado =
    "Configuração de Relatório do Sistema não pode ser alterada.";
inline constexpr const char* MensagemLayoutSistemaExcluido =
    "Configuração de Relatório do Sistema não pode ser excluída.";

// A delta of layouts with their nested rows.
void RecusaLayoutsSistema(const TDelta& Delta, TKvDataBase& Banco);
// A delta of areas (their break links).
void RecusaAreasLayoutsSistema(const TDelta& Delta, TKvDataBase& Banco);
