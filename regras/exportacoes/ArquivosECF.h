#pragma once
// The fiscal-printer registers (C400 to C490) that other programs write in
// ".SPD" files, merged into block C of the month's EFD ICMS/IPI file.
#include <functional>
#include <string>

#include "regras/exportacoes/SpedFiscal.h"

namespace RegrasSpedFiscal {

// Copies the registers of the file's text (Nome names it in messages; its
// lines as Windows-1252 gave them, in UTF-8) into block C: the cancellation
// totalizer a reduction lacks is added before its first document, cancelled
// items and the "090" totals are dropped, C425 is kept only for a company
// in "BA", the buyer's CPF or CNPJ only with its check digits; products and
// units are marked and the C490's ICMS added to the debit total. Linha gets
// each line's number and the count after the line. A line shorter than its
// register, or a register before its parent, raises.
void IncluiArquivoECF(TPreenchimentoSpedFiscal& Preenchimento, SPEDFiscal::TBloco_C& BlocoC,
                      const std::string& Nome, const std::string& Texto,
                      const std::function<void(int Linha, int Total)>& Linha = {});

// The file read as Windows-1252 and merged by IncluiArquivoECF, after the
// progress text "Gerando Registros ECF", a line break, "Arquivo: " and the
// name. A file that cannot be read raises.
void IncluiArquivoECF(TPreenchimentoSpedFiscal& Preenchimento, SPEDFiscal::TBloco_C& BlocoC,
                      const std::string& Arquivo, const std::function<void(int Linha, int Total)>& Linha = {});

}  // namespace RegrasSpedFiscal
