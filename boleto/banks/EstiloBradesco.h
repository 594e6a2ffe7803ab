#pragma once
// The return codes and motive texts that several layouts share with
// Bradesco's: a code list per remittance layout, consulted first, and a list
// common to both; motive texts by occurrence kind, with each bank's own rows.
#include <string>

#include "boleto/Enumerados.h"
#include "boleto/TipoOcorrencia.h"

class TVEZuBancoClass;

// Whom the CNAB 240 code 43 names: the guarantor or the final beneficiary.
enum TTextoCodigo43 { t43SacadorAvalista, t43BeneficiarioFinal };

// A code no list has is toRetornoOutrasOcorrencias.
TVEZuTipoOcorrencia CodigoParaOcorrenciaBradesco(TVEZuLayoutRemessa Layout, int Codigo);
// A kind no list has is "02".
std::string OcorrenciaParaCodigoBradesco(TVEZuLayoutRemessa Layout, TVEZuTipoOcorrencia Tipo);
// The text of the code that the layout's own ConverteOcorrenciaParaCodigo
// gives the kind; empty for a code in no list, and for a kind that is "02"
// only because no list has it.
std::string DescreveOcorrenciaBradesco(TVEZuBancoClass& Banco, TVEZuLayoutRemessa Layout,
                                       TVEZuTipoOcorrencia Tipo,
                                       TTextoCodigo43 Texto43 = t43SacadorAvalista);

// Whose motive texts: the whole table, or one bank's changes to it.
enum TVarianteMotivos { vmCompleta, vmSemMotivo76, vmUniprimeNortePR, vmUniprime };

// A motive the kind does not list reads as its first two digits and
// " - Outros Motivos".
std::string DescreveMotivoBradesco(TVarianteMotivos Variante, TVEZuTipoOcorrencia Tipo, int Codigo);
