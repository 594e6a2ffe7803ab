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

inline constexpr const char* MsgErroGravacaoManifesto = "Erro na gravação dos dados do Manifesto.";

// The lot's header and, for each protocol, its manifest's number and protocol,
// status and receipt.
std::string MontaLogTransmissaoMDFe(const TRespostaLoteNFe& Resposta);
// The DAMDFE printed in contingency, nothing sent.
std::string MontaLogContingenciaMDFe(TdfTipoAmbiente Ambiente);

// Environment, application version and status of an answer, each line
// ended by CR.
std::string MontaLogRespostaMDFe(TdfTipoAmbiente Ambiente, const std::string& VersaoAplicativo, int cStat,
                                 const std::string& xMotivo);
// Ours: the situation query clears the
// stored key only when the authority does not know it (217), and never for
// a manifest issued in contingency (FormaEmissao 2) not yet authorised.
bool LimpaChaveMDFeNaConsulta(int cStat, int FormaEmissao, const std::string& Status);
// A manifest issued in contingency still to be sent.
bool ManifestoEmContingencia(int FormaEmissao, const std::string& Status);

// The filing folder could not be made: what to move by hand.
std::string MsgFalhaPastaMDFe(const std::string& Arquivo, const std::string& De, const std::string& Para);
// MontaLogRespostaMDFe without the last CR: the log of a sent event.
std::string MontaLogEventoMDFe(TdfTipoAmbiente Ambiente, const std::string& VersaoAplicativo, int cStat,
                               const std::string& xMotivo);
