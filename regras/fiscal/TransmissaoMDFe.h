#pragma once
// The texts of the MDF-e operations: the service status report, the
// emission decision's question and failure dialog.
#include <string>

#include "regras/fiscal/TransmissaoNFe.h"

inline constexpr const char* PerguntaContingenciaMDFe =
    "Servidor do MDF-e inativo. Deseja emitir em Contingência ?\rOBS: os Manifestos emitidos em contingência "
    "deverão ser transmitidos em prazo de 168 horas a contar da data de sua emissão\rCaso não tenha urgência, "
    "recomendamos tentar novamente a transmissão após alguns minutos.";
inline constexpr const char* FalhaComunicacaoMDFe =
    "ATENÇÃO !!!!  Falha de comunicação com os Servidor da MDF-e.\r\rPossiveis causas:\r- Servidores da NF-e fora "
    "do ar.\r- Problemas de conexão com a Internet.\r- Firewall bloquenado a conexão.\r- Certificado Digital não "
    "encontrado (Se for Cartão ou Token desconecte e conecte novamente).\r\rQual o procedimento a adotar ?";

// Environment, application version, status, receipt ("dd/mm/yyyy
// hh:nn:ss") and observation, separated by CR.
std::string MontaLogStatusServicoMDFe(const TRespostaStatusNFe& Resposta);
