#pragma once
// The EFD ICMS/IPI export screen, shared by the SPED Fiscal file and the
// file of the stock balances alone.
#include "forms/comum/TelaGenerica.h"

TTelaGenerica* CriaExportaSped(TComponent* Dono, const DefinicaoTela& Definicao, bool SoBlocoK);
// On show: the folder kept in the settings and the file name.
void MostraExportaSped(TTelaGenerica& Tela);
// The file name again when the month changed.
void MesAlteradoExportaSped(TTelaGenerica& Tela);
