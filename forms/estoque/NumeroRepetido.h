#pragma once
// The refusal of a lot or serial number another row of the same variant
// already holds, checked on leaving its fields and on the save.
#include <string>
#include <vector>

class TTelaGenerica;

struct TNumeroRepetido {
  // The server definition answering the other row; parameters GRADE, NUMERO
  // (trimmed), PK and, when PorEmpresa, FK_EMPRESAS.
  std::string Consulta;
  std::string CampoNumero;
  // The fields whose leaving runs the check.
  std::vector<std::string> Conferidos;
  bool PorEmpresa = false;
};

// OnExit of a checked field: the refusal shown and the focus kept.
void ConfereNumeroRepetido(TTelaGenerica& Tela, const TNumeroRepetido& Regra);

// BeforePost of the save: the refusal shown (unless leaving a checked field
// just showed it), the focus on the number and the save stopped.
void ConfereNumeroRepetidoAoGravar(TTelaGenerica& Tela, const TNumeroRepetido& Regra);
