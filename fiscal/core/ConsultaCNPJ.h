#pragma once
// The public registration card of a company at the federal revenue
// service's CNPJ query site: the captcha image is downloaded first, the user
// types its characters, and the query posts them with the CNPJ and reads the
// labelled fields of the answer page. Both requests go through one instance,
// whose kept cookies tie the answer to the captcha.
#include <string>
#include <vector>

#include "fiscal/core/IBGE.h"
#include "platform/base/DataHora.h"
#include "platform/base/Erros.h"
#include "platform/net/ClienteHttp.h"

struct EVEZuConsultaCNPJException : EVEZuException {
  using EVEZuException::EVEZuException;
};

class TVEZuConsultaCNPJ {
public:
  TVEZuConsultaCNPJ();

  // The query site, without a final "/".
  std::string UrlServico = "https://solucoes.receita.fazenda.gov.br";
  TClienteHttp Http;
  TVEZuIBGE ConsultaIbge;  // ignores case and accents
  bool PesquisarIBGE = false;

  // The captcha image (PNG) in Imagem.
  void BaixaCaptcha(std::string& Imagem);
  // Fills the results and answers true, or raises.
  bool Consulta(const std::string& Cnpj, const std::string& Captcha,
                bool RemoverEspacosDuplos = false);
  void LimpaDados();
  // The site's error message in an answer page; empty when none.
  static std::string VerificaErroResposta(const std::string& Resposta);
  // The line after the first line equal to Rotulo (trimmed, "&nbsp;" as
  // blanks), whose line is then deleted; empty when there is none.
  static std::string LimpaHtml(std::vector<std::string>& Linhas, const std::string& Rotulo);

  std::string CNPJ, EmpresaTipo;
  TDateTime Abertura = 0;
  std::string RazaoSocial, Fantasia, Porte, CNAE1;
  std::vector<std::string> CNAE2;
  std::string Endereco, Numero, Complemento, CEP, Bairro, Cidade, UF, Situacao, SituacaoEspecial;
  TDateTime DataSituacao = 0, DataSituacaoEspecial = 0;
  std::string NaturezaJuridica, EndEletronico, Telefone, EFR, MotivoSituacaoCad;
  std::string IBGE_Municipio;
  std::string LeIBGE_UF() const { return IBGE_Municipio.substr(0, 2); }

private:
  std::string PostaConsulta(const std::string& Digitos, const std::string& Captcha);
  void LeCampos(std::vector<std::string>& Linhas);
  void LeCNAE2(std::vector<std::string>& Linhas);
  void PesquisaIbge();
};

// The addresses of the CPF query pages (no query is made): the compiled-in
// "VEZuConsultaCPFServicos" table, or the file IniServicos when it exists.
class TVEZuConsultaCPF {
public:
  TVEZuConsultaCPF();

  std::string CPF, DataNascimento, DataInscricao;
  std::string Nome, Situacao, DigitoVerificador, Emissao, CodCtrlControle;
  const std::string NomeRecursoServicos = "VEZuConsultaCPFServicos";
  std::vector<std::string> Servicos;  // the lines of the table

  // Empty at first: the program's folder, NomeRecursoServicos and ".ini".
  const std::string& LeIniServicos();
  void AtribuiIniServicos(const std::string& Arquivo) { FIniServicos = Arquivo; }
  void CarregaServicos();

private:
  std::string LeArquivoServicos();
  static std::string LeRecursoServicos();

  std::string FIniServicos;
};
