#pragma once
// The local fake MDF-e authority's side of the tests: its service paths,
// its answers as the official answer schemas give them, the message of a
// request it received and the services table pointing at it.
#include <filesystem>
#include <string>

#include "tests/comum/ServicoFalso.h"

extern const char* const CaminhoStatusMDFe;
extern const char* const CaminhoLoteMDFe;
extern const char* const CaminhoReciboMDFe;
extern const char* const CaminhoConsultaMDFe;
extern const char* const CaminhoEventoMDFe;
extern const char* const NamespaceMDFe;
extern const char* const ProtocoloAutorizacao;

// The SOAP envelope of a service's answer.
TRespostaFalsa EnvelopeMDFe(const std::string& Elemento, const std::string& Servico, const std::string& Conteudo);
std::string RetornoStatusMDFe(int cStat);
std::string RetornoLoteMDFe(int cStat, const std::string& xMotivo);
// The processed lot with the manifest's protocol of that status.
std::string RetornoReciboMDFe(const std::string& Chave, int cStat);
// The lot still in process (105), without protocols.
std::string RetornoReciboEmProcessamento();
std::string RetornoConsultaMDFe(int cStat, const std::string& Eventos = "");
std::string RetornoEventoMDFe(const std::string& Chave, const char* Tipo, int cStat);
// A processed event of the manifest, as the situation query returns it.
std::string ProcEventoMDFe(const std::string& Chave, const char* Tipo, const char* Quando, const char* Protocolo);
// The text of a SOAP request's message element.
std::string MensagemDaRequisicao(const TRequisicaoRecebida& R);
// The errors of the XML against the official MDF-e schema of that name.
std::string ValidaMDFeNoEsquema(const std::string& Xml, const char* Esquema);
// The services table of the test authority at Base.
void GravaServicosMDFe(const std::filesystem::path& Arquivo, const std::string& Base);
