/*
 * Posts a CNPJ query form and turns the answer page into plain lines, where a value is the line
 * that follows its label. Each label is deleted once read, so the lines shrink as the fields are
 * filled and the order of the reads matters. Consulta drives the sequence: check the number, clear
 * old results, post, look for a site error, read the fields, look up the city code. A separate
 * class at the end loads the address table of the CPF pages from a file or from the compiled-in
 * text.
 */
#include "fiscal/core/ConsultaCNPJ.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/Validador.h"
#include "platform/base/Codificacao.h"
#include "platform/base/Texto.h"
#include "platform/os/Programa.h"

namespace {

const std::string CaminhoCaptcha = "/Servicos/cnpjreva/captcha/gerarCaptcha.asp";
const std::string CaminhoConsulta = "/Servicos/cnpjreva/valida.asp";
const std::string CaminhoSolicitacao = "/Servicos/cnpjreva/Cnpjreva_Solicitacao_CS.asp";

// Where LeCNAE2 starts its walk; it must equal the printed label to the letter, accents included.
const std::string RotuloCnae2 = "CÓDIGO E DESCRIÇÃO DAS ATIVIDADES ECONÔMICAS SECUNDÁRIAS";

// Every label the card prints; a value equal to one of them is no value.
const std::array<const char*, 23> Rotulos = {
    "NÚMERO DE INSCRIÇÃO",
    "DATA DE ABERTURA",
    "NOME EMPRESARIAL",
    "TÍTULO DO ESTABELECIMENTO (NOME DE FANTASIA)",
    "PORTE",
    "CÓDIGO E DESCRIÇÃO DA ATIVIDADE ECONÔMICA PRINCIPAL",
    "CÓDIGO E DESCRIÇÃO DAS ATIVIDADES ECONÔMICAS SECUNDÁRIAS",
    "LOGRADOURO",
    "NÚMERO",
    "COMPLEMENTO",
    "CEP",
    "BAIRRO/DISTRITO",
    "MUNICÍPIO",
    "UF",
    "SITUAÇÃO CADASTRAL",
    "SITUAÇÃO ESPECIAL",
    "DATA DA SITUAÇÃO CADASTRAL",
    "DATA DA SITUAÇÃO ESPECIAL",
    "CÓDIGO E DESCRIÇÃO DA NATUREZA JURÍDICA",
    "ENDEREÇO ELETRÔNICO",
    "TELEFONE",
    "ENTE FEDERATIVO RESPONSÁVEL (EFR)",
    "MOTIVO DE SITUAÇÃO CADASTRAL",
};

// Compares the whole text exactly, so the value must come trimmed, as LimpaHtml gives it.
bool EhRotulo(const std::string& Texto) {
  return std::find(Rotulos.begin(), Rotulos.end(), Texto) != Rotulos.end();
}

bool Contem(const std::string& Texto, const std::string& Trecho) {
  return Texto.find(Trecho) != std::string::npos;
}

// Trims the ends and keeps the first blank of each run: "A   B" becomes "A B". Only the space
// character is collapsed; tabs inside the text stay.
std::string ColapsaEspacos(const std::string& Texto) {
  std::string Resultado;
  for (const char C : Utf8::Apara(Texto))
    if (C != ' ' || Resultado.empty() || Resultado.back() != ' ') Resultado += C;
  return Resultado;
}

// "dd/mm/yyyy"; 0 when empty or unreadable.
TDateTime LeData(const std::string& Texto) {
  int Dia = 0, Mes = 0, Ano = 0;
  // Catches a character after the year: "01/02/2020x" makes four conversions instead of three and
  // is refused.
  char Resto = 0;
  TDateTime Data = 0;
  // The pattern accepts any numbers, so TryEncodeDate has to refuse days that do not exist, such
  // as 31/02.
  if (std::sscanf(Texto.c_str(), "%2d/%2d/%4d%c", &Dia, &Mes, &Ano, &Resto) != 3 ||
      !TryEncodeDate(Ano, Mes, Dia, Data))
    return 0;
  return Data;
}

// The page without tags, in non-blank lines.
std::vector<std::string> LinhasSemHtml(const std::string& Pagina) {
  // Characters between "<" and ">" are dropped, line breaks among them, while breaks outside the
  // tags survive and separate the lines.
  std::string Texto;
  bool DentroDeTag = false;
  for (const char C : Pagina) {
    if (C == '<') DentroDeTag = true;
    else if (C == '>') DentroDeTag = false;
    else if (!DentroDeTag) Texto += C;
  }
  std::vector<std::string> Linhas = DivideLinhas(Texto);
  // With blank lines gone, a value directly follows its label. A line holding just "&nbsp;" is not
  // blank here; it keeps its place and LimpaHtml later reads it as an empty value.
  std::erase_if(Linhas, [](const std::string& Linha) { return Utf8::Apara(Linha).empty(); });
  return Linhas;
}

}  // namespace

TVEZuConsultaCNPJ::TVEZuConsultaCNPJ() {
  Http.GuardaCookies = true;
  ConsultaIbge.AtribuiIgnorarCaixaEAcentos(true);
}

// Any standard exception, from the request or the status check, leaves as
// EVEZuConsultaCNPJException with its text appended. Imagem is assigned last, so a failure leaves
// it as it was.
void TVEZuConsultaCNPJ::BaixaCaptcha(std::string& Imagem) {
  try {
    TRequisicaoHttp Requisicao;
    Requisicao.Metodo = "GET";
    Requisicao.Url = UrlServico + CaminhoCaptcha;
    const TRespostaHttp Resposta = Http.Executa(Requisicao);
    ExigeStatus200(Resposta, Requisicao.Url);
    Imagem = Resposta.Corpo;
  } catch (const std::exception& Erro) {
    throw EVEZuConsultaCNPJException(
        "Erro na hora de fazer o download da imagem do captcha.\r\n" + std::string(Erro.what()));
  }
}

// Clears results only; the address, the HTTP client and the PesquisarIBGE choice stay. A new
// result field must be added here, or it would carry the previous company's value into the next
// query.
void TVEZuConsultaCNPJ::LimpaDados() {
  CNPJ.clear();
  EmpresaTipo.clear();
  Abertura = DataSituacao = DataSituacaoEspecial = 0;
  for (std::string* Campo :
       {&RazaoSocial, &Fantasia, &Porte, &CNAE1, &Endereco, &Numero, &Complemento, &CEP, &Bairro,
        &Cidade, &UF, &Situacao, &SituacaoEspecial, &NaturezaJuridica, &EndEletronico, &Telefone,
        &EFR, &MotivoSituacaoCad, &IBGE_Municipio})
    Campo->clear();
  CNAE2.clear();
}

// Searches the page with its tags still in place, and the first sentence found decides the
// message. An error page with none of them gives an empty text; Consulta then stops at the missing
// company name.
std::string TVEZuConsultaCNPJ::VerificaErroResposta(const std::string& Resposta) {
  const std::string NaoExiste =
      "Não existe no Cadastro de Pessoas Jurídicas o número de CNPJ informado. Verifique se o "
      "mesmo foi digitado corretamente.";
  if (Contem(Resposta, "Imagem com os caracteres anti robô")) return "Catpcha errado.";
  if (Contem(Resposta, "Erro na Consulta")) return "Erro na Consulta. Atualize o Captcha";
  if (Contem(Resposta, NaoExiste)) return NaoExiste;
  if (Contem(Resposta, "a. No momento não podemos atender a sua solicitação. Por favor tente mais "
                       "tarde."))
    return "Erro no site da receita federal. Tente mais tarde.";
  return {};
}

std::string TVEZuConsultaCNPJ::LimpaHtml(std::vector<std::string>& Linhas,
                                         const std::string& Rotulo) {
  const auto It = std::find_if(Linhas.begin(), Linhas.end(), [&](const std::string& Linha) {
    return Utf8::Apara(Linha) == Rotulo;
  });
  if (It == Linhas.end()) return {};
  std::string Valor;
  // A label on the last line has no value, yet it is deleted like the others.
  if (It + 1 != Linhas.end()) {
    Valor = *(It + 1);
    TrocaTodos(Valor, "&nbsp;", " ");
    Valor = Utf8::Apara(Valor);
  }
  // Only the label goes; the value line stays and can itself serve as the next label. EmpresaTipo
  // and the secondary activities are read that way.
  Linhas.erase(It);
  return Valor;
}

std::string TVEZuConsultaCNPJ::PostaConsulta(const std::string& Digitos,
                                             const std::string& Captcha) {
  const std::string Host = UrlServico.substr(UrlServico.find("://") + 3);
  std::string Texto;
  // The site may answer with the request page again instead of the card. The same form is then
  // posted up to three times, and the third page is returned whatever it is.
  for (int Tentativa = 1; Tentativa <= 3; ++Tentativa) {
    TRequisicaoHttp Requisicao;
    Requisicao.Metodo = "POST";
    Requisicao.Url = UrlServico + CaminhoConsulta;
    Requisicao.MimeType = "application/x-www-form-urlencoded";
    // The captcha is typed by the user, so it is encoded; a "&" in it would otherwise split the
    // form field.
    Requisicao.Corpo = "origem=comprovante&cnpj=" + Digitos +
                       "&txtTexto_captcha_serpro_gov_br=" + Utf8::CodificaUrl(Utf8::Apara(Captcha)) +
                       "&search_type=cnpj";
    Requisicao.Cookie = "flag=1";
    Requisicao.Cabecalhos.push_back("Referer: http://" + Host + CaminhoSolicitacao);
    const TRespostaHttp Resposta = Http.Executa(Requisicao);
    ExigeStatus200(Resposta, Requisicao.Url);
    Texto = TextoDaResposta(Resposta, Resposta.Corpo);
    // Both sentences must be present for the page to count as the request form.
    const bool PaginaDeSolicitacao =
        Contem(Texto, "Captcha Sonoro") &&
        Contem(Texto, "Digite o número de CNPJ da empresa e clique em");
    if (!PaginaDeSolicitacao) break;
  }
  return Texto;
}

bool TVEZuConsultaCNPJ::Consulta(const std::string& Cnpj, const std::string& Captcha,
                                 bool RemoverEspacosDuplos) {
  // Checked before LimpaDados, so a bad number leaves the previous results in place.
  const std::string Erro = ObtemErroCnpj(Cnpj);
  if (!Erro.empty()) throw EVEZuConsultaCNPJException(Erro);
  LimpaDados();

  const std::string Pagina = PostaConsulta(CaracteresCnpj(Cnpj), Captcha);
  const std::string ErroSite = VerificaErroResposta(Pagina);
  if (!ErroSite.empty()) throw EVEZuConsultaCNPJException(ErroSite);

  std::vector<std::string> Linhas = LinhasSemHtml(Pagina);
  LeCampos(Linhas);
  PesquisaIbge();
  // The company name is the proof that a card was read. When it is missing, fields already filled
  // are not cleared again.
  if (Utf8::Apara(RazaoSocial).empty())
    throw EVEZuConsultaCNPJException("Não foi possível obter os dados.");
  // Done after PesquisaIbge, which therefore works with the names as the page gave them.
  if (RemoverEspacosDuplos)
    for (std::string* Campo :
         {&RazaoSocial, &Fantasia, &Endereco, &Numero, &Complemento, &Bairro, &Cidade})
      *Campo = ColapsaEspacos(*Campo);
  return true;
}

void TVEZuConsultaCNPJ::LeCampos(std::vector<std::string>& Linhas) {
  // Labels match whole lines, so "NÚMERO" does not pick up "NÚMERO DE INSCRIÇÃO".
  const auto Le = [&](const std::string& Rotulo) { return LimpaHtml(Linhas, Rotulo); };
  CNPJ = Le("NÚMERO DE INSCRIÇÃO");
  // The type has no label of its own: it is the line after the number, so the number just read
  // serves as the label.
  if (!CNPJ.empty()) EmpresaTipo = Le(CNPJ);
  Abertura = LeData(Le("DATA DE ABERTURA"));
  RazaoSocial = Le("NOME EMPRESARIAL");
  Fantasia = Le("TÍTULO DO ESTABELECIMENTO (NOME DE FANTASIA)");
  Porte = Le("PORTE");
  CNAE1 = Le("CÓDIGO E DESCRIÇÃO DA ATIVIDADE ECONÔMICA PRINCIPAL");
  LeCNAE2(Linhas);
  Endereco = Le("LOGRADOURO");
  Numero = Le("NÚMERO");
  Complemento = Le("COMPLEMENTO");
  const std::string Cep = SomenteDigitos(Le("CEP"));
  // "01310100" becomes "01310-100". Five digits or fewer stay as they are, and digits after the
  // eighth are dropped.
  CEP = Cep.size() > 5 ? Cep.substr(0, 5) + "-" + Cep.substr(5, 3) : Cep;
  Bairro = Le("BAIRRO/DISTRITO");
  Cidade = Le("MUNICÍPIO");
  UF = Le("UF");
  Situacao = Le("SITUAÇÃO CADASTRAL");
  SituacaoEspecial = Le("SITUAÇÃO ESPECIAL");
  DataSituacao = LeData(Le("DATA DA SITUAÇÃO CADASTRAL"));
  DataSituacaoEspecial = LeData(Le("DATA DA SITUAÇÃO ESPECIAL"));
  NaturezaJuridica = Le("CÓDIGO E DESCRIÇÃO DA NATUREZA JURÍDICA");
  EndEletronico = Le("ENDEREÇO ELETRÔNICO");
  // When the address is left out, the next line is the label "TELEFONE" and gets taken as the
  // value. It is cleared here, and the label's line is still there for the next read.
  if (EndEletronico == "TELEFONE") EndEletronico.clear();
  Telefone = Le("TELEFONE");
  EFR = Le("ENTE FEDERATIVO RESPONSÁVEL (EFR)");
  MotivoSituacaoCad = Le("MOTIVO DE SITUAÇÃO CADASTRAL");
  // Removes leading asterisks; a text made only of them becomes empty, since erasing up to npos
  // takes everything.
  for (std::string* Campo : {&Cidade, &UF}) Campo->erase(0, Campo->find_first_not_of('*'));
}

// Each activity is the line after the previous one, up to the next label.
void TVEZuConsultaCNPJ::LeCNAE2(std::vector<std::string>& Linhas) {
  // For the lines label, "A", "B", "LOGRADOURO", the walk adds A and then B, deleting each
  // previous line, and stops at the known label. "LOGRADOURO" stays in the list for the read that
  // follows.
  std::string Anterior = RotuloCnae2;
  for (;;) {
    const std::string Valor = LimpaHtml(Linhas, Anterior);
    if (Valor.empty() || EhRotulo(Valor)) break;
    CNAE2.push_back(ColapsaEspacos(Valor));
    // Kept without collapsing its blanks, because the next search compares it with the line
    // itself.
    Anterior = Valor;
  }
}

// Leaves the code empty when the search is off, the city or state is missing, or nothing matches.
void TVEZuConsultaCNPJ::PesquisaIbge() {
  IBGE_Municipio.clear();
  if (!PesquisarIBGE || Cidade.empty() || UF.empty()) return;
  // Puts both names in one form: "São Paulo" and "SAO PAULO" give the same key.
  const auto Chave = [](const std::string& Nome) {
    return Utf8::Maiusculas(Utf8::SemAcentos(Utf8::Apara(Nome)));
  };
  ConsultaIbge.BuscaPorNome(Cidade, UF, false);
  for (size_t I = 0; I < ConsultaIbge.Encontradas.Count(); ++I) {
    const TVEZuIBGECidade& Achada = ConsultaIbge.Encontradas[I];
    // The name search may find other cities, so the whole name and the state must agree; the first
    // that does wins.
    if (Chave(Achada.NomeMunicipio) == Chave(Cidade) && Achada.SiglaUF == UF) {
      IBGE_Municipio = std::to_string(Achada.CodigoMunicipio);
      return;
    }
  }
}

// The CPF query's addresses ------------------------------------------------

namespace {

// Kept in plain ASCII, since CarregaServicos converts it from Windows-1252 just as it does a file.
const char* const TabelaServicosCpf =
    ";;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;\n"
    "; ENDERECOS DA RECEITA\n"
    "[ENDERECOS]\n"
    "CAPTCH=https://servicos.receita.fazenda.gov.br/Servicos/CPF/ConsultaSituacao/"
    "ConsultaPublicaSonoro.asp\n"
    "POST=https://servicos.receita.fazenda.gov.br/Servicos/CPF/ConsultaSituacao/"
    "ConsultaPublicaExibir.asp\n";

}  // namespace

// Loads the table at once from the default place. After AtribuiIniServicos, CarregaServicos must
// be called for the new file to count.
TVEZuConsultaCPF::TVEZuConsultaCPF() { CarregaServicos(); }

const std::string& TVEZuConsultaCPF::LeIniServicos() {
  // The default is worked out on first use and then kept; assigning an empty name brings it back.
  if (FIniServicos.empty()) FIniServicos = PastaDoPrograma() + NomeRecursoServicos + ".ini";
  return FIniServicos;
}

std::string TVEZuConsultaCPF::LeArquivoServicos() {
  // A missing file reads as empty text, the same as an empty file, and both lead to the
  // compiled-in table.
  return LeArquivoSeExistir(Utf8::Apara(LeIniServicos())).value_or("");
}

std::string TVEZuConsultaCPF::LeRecursoServicos() { return TabelaServicosCpf; }

void TVEZuConsultaCPF::CarregaServicos() {
  std::string Texto = LeArquivoServicos();
  if (Texto.empty()) Texto = LeRecursoServicos();
  Servicos = DivideLinhas(Windows1252ParaUtf8(Texto));
}
